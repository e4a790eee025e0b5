#include "app/bot/fishnet_habit.h"

#include "app/bot/reward_taps.h"
#include "app/game_session.h"
#include "platform/headless/scripted_pointer.h"
#include "screens/events/fishnet_menu.h"
#include "ui_kit/popup_frame.h"

namespace ruvi {

bool FishnetHabit::Act(BotTurn& turn) {
    if (!turn.pointer.Done()) return false;
    const PlayerState& state = turn.session.State();
    const PopupFrame* top = reward_taps::Top(turn);
    const std::string screen = std::string("ScreensCanvas/") + FishnetMenu::NAME + "/Panel/";
    if (top != nullptr && top->name == FishnetMenu::NAME) {
        if (claimed_ || state.netValue <= 0) return reward_taps::TapPath(turn, screen + "Close");
        claimed_ = true;
        return reward_taps::TapPath(turn, screen + "Body/Claims/ClaimButton");
    }
    const bool full = state.netMax > 0 && state.netValue >= state.netMax;
    if (top != nullptr || !full) return false;
    claimed_ = false;
    return reward_taps::TapEvent(turn, PlayerEventType::FISHNET);
}

}  // namespace ruvi
