/*
 * Builds the pause layer, the key help and the quit question, then one object whose
 * DesktopControls component is wired to the two popups and the services. The scene must already
 * offer IWindowControl, which is fetched first. Pointers to the caller's pause and sound switch
 * are kept, so both must outlive the controls.
 */
#include "screens/desktop/desktop_screens.h"

#include "platform/core/scene.h"
#include "platform/core/window_control.h"
#include "screens/common/screen_context.h"
#include "screens/desktop/desktop_controls.h"
#include "screens/desktop/key_help.h"
#include "screens/desktop/pause_layer.h"
#include "screens/desktop/quit_dialog.h"
#include "ui_kit/popup_frame.h"

namespace ruvi {

void BuildDesktopScreens(const ScreenContext& context, ScenePause& pause, SoundSwitch& soundSwitch,
                         const std::filesystem::path& screenshotFolder) {
    IWindowControl& window = context.scene.GetService<IWindowControl>();
    PauseLayer::Create(context, pause);
    // Both popups come before the controls, which keep handles to them.
    PopupFrame& keyHelp = BuildKeyHelp(context);
    PopupFrame& quitDialog = BuildQuitDialog(context, window);
    context.scene.CreateObject("DesktopControls", nullptr, [&](GameObject& o) {
        auto& controls = o.AddComponent<DesktopControls>();
        controls.pause = &pause;
        controls.soundSwitch = &soundSwitch;
        controls.window = &window;
        controls.navigation = &context.navigation;
        controls.clock = &context.clock;
        controls.screenshotFolder = screenshotFolder;
        controls.keyHelp = &keyHelp;
        controls.quitDialog = &quitDialog;
    });
}

}  // namespace ruvi
