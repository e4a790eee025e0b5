/*
 * Builds the quit popup with two buttons, one asking the window to quit and one closing the popup.
 * DesktopControls opens it by its name and recognises it by the returned frame.
 */
#include "screens/desktop/quit_dialog.h"

#include "platform/core/window_control.h"
#include "platform/ui/button.h"
#include "screens/common/screen_context.h"
#include "screens/desktop/desktop_controls.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/screen_widgets.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

PopupFrame& BuildQuitDialog(const ScreenContext& context, IWindowControl& window) {
    PopupLook look;
    look.name = DesktopControls::QUIT_DIALOG;
    look.titleKey = "quitTitle";
    look.size = {860, 560};
    look.offset = {0, 0};
    const Popup popup = BuildPopup(context, look);
    UiLocalizedLabel(popup.body, "quitQuestion", {{0.5f, 1}, {0, -10}, {780, 120}}, 48, TextAlignment::MiddleCenter)
        .wrap = true;
    // The window is captured by reference, so it must outlive the button.
    UiTextButton(context, popup.body, "QuitButton", {{0, 0}, {20, 10}, {340, 120}}, "", "quitYes", 48)
        .button.AddListener([&window] { window.RequestQuit(); });
    // The callback copies a pointer to the frame, since popup is a local that is gone by the time
    // the button is tapped.
    PopupFrame* frame = &popup.frame;
    UiTextButton(context, popup.body, "StayButton", {{1, 0}, {-20, 10}, {340, 120}}, "", "quitNo", 48)
        .button.AddListener([frame] { frame->Close(); });
    return popup.frame;
}

}  // namespace ruvi
