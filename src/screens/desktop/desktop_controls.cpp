/*
 * Turns the frame's key presses into game actions and holds the pause while the window is away.
 * Update first compares the window's state with windowAway_, then sends the presses that
 * ActionOfKey knows through Do, and last passes the pause state on to the window. Do is public, so
 * an action can also be started without a key. The pause, the sound and the popups are reached
 * through members that the builder has to set before the first Update.
 */
#include "screens/desktop/desktop_controls.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cassert>

#include "hud/tutorial1.h"
#include "localization/localization.h"
#include "platform/engine/engine.h"
#include "platform/core/scene.h"
#include "platform/core/window_control.h"
#include "platform/render/render_target.h"
#include "platform/services/clock.h"
#include "platform/services/utc_time.h"
#include "platform/ui/navigation_service.h"
#include "screens/common/screen_context.h"
#include "services/scene_pause.h"
#include "services/sound_switch.h"
#include "ui_kit/notice_board.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/popup_stack.h"

namespace ruvi {

namespace fs = std::filesystem;

void DesktopControls::Update(float /*dt*/) {
    const Input& input = GetScene().GetInput();
    // Away while the window has no focus or is minimised; the game waits for the player.
    const bool away = !input.HasFocus() || input.IsMinimised();
    // Acts on a change alone, so Window is held once when the player leaves and lifted once on
    // return. windowAway_ starts false, so a window without focus at the start is held on the
    // first Update.
    if (away != windowAway_) {
        windowAway_ = away;
        soundSwitch->SetHushed(away);
        if (away) {
            pause->Hold(PauseReason::Window);
        } else {
            pause->Lift(PauseReason::Window);
        }
    }
    for (const KeyPress& press : input.KeyPresses()) {
        if (auto action = ActionOfKey(press.key, press.alt)) Do(*action);
    }
    // Comes after the keys, so a pause switched by P in this frame already counts.
    window->SetIdle(pause->HeldForPlayer());
}

void DesktopControls::Do(KeyAction action) {
    assert(pause && soundSwitch && window && navigation && clock && "DesktopControls is built by BuildDesktopScreens");
    switch (action) {
        case KeyAction::Back:
            Back();
            break;
        case KeyAction::Confirm:
            Confirm();
            break;
        case KeyAction::Pause:
            // Asks for the Player reason alone: a hold by the window or a video is neither read
            // nor lifted here.
            if (pause->Holds(PauseReason::Player)) {
                pause->Lift(PauseReason::Player);
            } else {
                pause->Hold(PauseReason::Player);
            }
            break;
        case KeyAction::Fullscreen:
            window->SetFullscreen(!window->IsFullscreen());
            break;
        case KeyAction::Mute:
            soundSwitch->SwitchAll();
            Notice(Localization::GetString(soundSwitch->AllOff() ? "soundMuted" : "soundUnmuted"));
            break;
        case KeyAction::Screenshot:
            TakeScreenshot();
            break;
        case KeyAction::Help:
            if (keyHelp && keyHelp->IsOpen()) {
                keyHelp->Close();
            } else {
                navigation->Show(FISHER_CATEGORY, KEY_HELP, true);
            }
            break;
    }
}

void DesktopControls::Back() {
    // The game waits while the guide speaks (its veil takes every tap); a question under it
    // could be neither read nor answered.
    if (navigation->IsShown(Tutorial1::CATEGORY, Tutorial1::NAME)) return;
    if (PopupStack* stack = PopupStack::Find(GetScene()); stack != nullptr && stack->CloseTop()) return;
    navigation->Show(FISHER_CATEGORY, QUIT_DIALOG, true);
}

void DesktopControls::Confirm() {
    const PopupStack* stack = PopupStack::Find(GetScene());
    // A popup above the question takes the top place, and Enter then does nothing.
    if (stack != nullptr && quitDialog && stack->Top() == quitDialog.Get()) window->RequestQuit();
}

fs::path DesktopControls::TakeScreenshot() {
    const std::string stamp = FormatUtcStamp(clock->UtcNow());
    fs::path file = screenshotFolder / fmt::format("ruvi-{}.png", stamp);
    std::error_code error;
    fs::create_directories(screenshotFolder, error);
    // A name already taken gets a number from 2 on: ruvi-S.png, then ruvi-S-2.png, then
    // ruvi-S-3.png for one stamp S. With the error code exists doesn't throw but answers false on
    // a failure, which ends the loop and leaves SaveScreenshot to report the trouble.
    for (int n = 2; fs::exists(file, error); ++n) file = screenshotFolder / fmt::format("ruvi-{}-{}.png", stamp, n);
    auto* engine = GetScene().FindService<Engine>();
    if (engine == nullptr || !engine->SaveScreenshot(file.string())) {
        spdlog::warn("the screenshot {} could not be saved", file.string());
        Notice(Localization::GetString("screenshotFailed"));
        return {};
    }
    spdlog::info("screenshot saved: {}", file.string());
    // The folder's name and the file's: the whole path is in the log, and would run out of the pill.
    Notice(Localization::GetStringWithString("screenshotSaved",
                                             (screenshotFolder.filename() / file.filename()).string()));
    return file;
}

void DesktopControls::Notice(const std::string& text) {
    if (NoticeBoard* board = NoticeBoard::Find(GetScene())) board->Post(text, NOTICE_TIME);
}

}  // namespace ruvi
