#pragma once

#include <filesystem>
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "screens/desktop/key_table.h"

namespace ruvi {

class IClock;
class IWindowControl;
class NavigationService;
class PopupFrame;
class ScenePause;
class SoundSwitch;

// The desktop habits of the game, by the keys table: Escape (or Back) closes the top popup and
// with none open asks to quit; Enter confirms the quit question; P or Space pauses and goes on;
// F11 or Alt+Enter switches fullscreen; M mutes and unmutes; F12 saves a screenshot into the
// screenshot folder and says where; F1 or ? shows and hides the key help. It also holds the
// window's pause while the window has no focus or is minimised.
class DesktopControls : public Component {
public:
    static constexpr const char* QUIT_DIALOG = "Quit";
    static constexpr const char* KEY_HELP = "Keys";
    static constexpr float NOTICE_TIME = 4;

    // Not owned; set by the builder, outlive the scene.
    ScenePause* pause = nullptr;
    SoundSwitch* soundSwitch = nullptr;
    IWindowControl* window = nullptr;
    NavigationService* navigation = nullptr;
    const IClock* clock = nullptr;
    std::filesystem::path screenshotFolder;
    Handle<PopupFrame> quitDialog;
    Handle<PopupFrame> keyHelp;

    void Do(KeyAction action);
    // F12: the file written, or empty when it could not be (both are told on a notice).
    std::filesystem::path TakeScreenshot();

protected:
    void Update(float dt) override;

private:
    void Back();
    void Confirm();
    void Notice(const std::string& text);

    bool windowAway_ = false;
};

}  // namespace ruvi
