/*
 * Claims on the Daily screen when it is on top, and opens it from the event strip when no popup is
 * up and the reward is due, with one tap per call.
 */
#include "app/bot/daily_habit.h"

#include "app/bot/reward_taps.h"
#include "app/game_session.h"
#include "platform/headless/scripted_pointer.h"
#include "ui_kit/popup_frame.h"

namespace ruvi {

bool DailyHabit::Act(BotTurn& turn) {
    if (!turn.pointer.Done()) return false;
    const PopupFrame* top = reward_taps::Top(turn);
    if (top != nullptr && top->name == "Daily") {
        return reward_taps::TapPath(turn, "ScreensCanvas/Daily/Panel/Body/ClaimButton");
    }
    return top == nullptr && turn.session.State().dailyReward && reward_taps::TapEvent(turn, "Daily");
}

}  // namespace ruvi
