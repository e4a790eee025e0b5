/*
 * Spreads a visit to a full net over several turns (open the screen, claim once, close), with
 * claimed_ remembering between turns whether this visit's claim was already tried.
 */
#include "app/bot/fishnet_habit.h"

#include "app/bot/reward_taps.h"
#include "app/game_session.h"
#include "platform/headless/scripted_pointer.h"
#include "ui_kit/popup_frame.h"

namespace ruvi {

bool FishnetHabit::Act(BotTurn& turn) {
    if (!turn.pointer.Done()) return false;
    const PlayerState& state = turn.session.State();
    const PopupFrame* top = reward_taps::Top(turn);
    const std::string screen = "ScreensCanvas/Fishnet/Panel/";
    if (top != nullptr && top->name == "Fishnet") {
        if (claimed_ || state.netValue <= 0) return reward_taps::TapPath(turn, screen + "Close");
        claimed_ = true;
        return reward_taps::TapPath(turn, screen + "Body/Claims/ClaimButton");
    }
    // A netMax of zero must not count as full: 0 >= 0 holds, and the screen would be opened for an
    // empty net.
    const bool full = state.netMax > 0 && state.netValue >= state.netMax;
    if (top != nullptr || !full) return false;
    claimed_ = false;
    return reward_taps::TapEvent(turn, "Fishnet");
}

}  // namespace ruvi
