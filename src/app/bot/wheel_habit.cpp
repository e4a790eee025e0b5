#include "app/bot/wheel_habit.h"

#include "app/bot/reward_taps.h"
#include "app/bot/screen_taps.h"
#include "app/game_session.h"
#include "hud/game_menu.h"
#include "hud/game_menu_layout.h"
#include "platform/core/game_object.h"
#include "platform/headless/scripted_pointer.h"
#include "platform/ui/button.h"
#include "screens/progress/roulette_menu.h"
#include "screens/settings/ankor_menu.h"
#include "sim/play_policy.h"
#include "ui_kit/claim_buttons.h"
#include "ui_kit/popup_frame.h"

namespace ruvi {

bool WheelHabit::Act(BotTurn& turn) {
    sinceVideoVisit_ += turn.dt;
    if (!turn.pointer.Done()) return false;
    const PlayerState& state = turn.session.State();
    const bool forQuest = PlayPolicy::ShouldSpinForQuest(state);
    const PopupFrame* top = reward_taps::Top(turn);
    const std::string bar = std::string("ScreensCanvas/") + AnkorMenu::ELEMENT_NAME;
    if (top != nullptr && top->name == AnkorMenu::ELEMENT_NAME) {
        GameObject* page = turn.session.GetScene().Find(bar + "/Panel/Body/Pages/" + AnkorMenu::pageNames[0]);
        const RouletteMenu* wheel = page != nullptr ? page->GetComponent<RouletteMenu>() : nullptr;
        if (wheel == nullptr || !page->ActiveInHierarchy()) return false;
        const ClaimButtons* spin = wheel->spinButtons.Get();
        if (wheel->isSpeen || (spin != nullptr && spin->WaitingForVideo())) return true;  // watching
        if (spin == nullptr) return false;
        if (state.freeSpins > 0 && bot::CanTap(spin->claim.Get()))
            return reward_taps::Tap(turn, &spin->claim->GetGameObject());
        if (forQuest && !videoTried_ && bot::CanTap(spin->video.Get())) {
            videoTried_ = true;
            return reward_taps::Tap(turn, &spin->video->GetGameObject());
        }
        return reward_taps::TapPath(turn, bar + "/Panel/Close");
    }
    if (top != nullptr) return false;
    const bool videoVisit = forQuest && sinceVideoVisit_ >= VIDEO_VISIT_INTERVAL;
    if (state.freeSpins <= 0 && !videoVisit) return false;
    const GameMenu* menu = turn.session.GetHud().menu.Get();
    GameObject* button = menu != nullptr ? menu->ankorButton.Get() : nullptr;
    if (button == nullptr || !button->ActiveInHierarchy()) return false;
    if (videoVisit) sinceVideoVisit_ = 0;
    videoTried_ = false;
    return reward_taps::Tap(turn, button->Find("Face"));
}

}  // namespace ruvi
