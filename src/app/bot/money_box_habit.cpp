/*
 * Taps the plain claim button while the Money Box screen is on top, and passes the turn on while
 * the buttons are missing or waiting for a video.
 */
#include "app/bot/money_box_habit.h"

#include "app/bot/reward_taps.h"
#include "app/game_session.h"
#include "platform/headless/scripted_pointer.h"
#include "platform/ui/button.h"
#include "ui_kit/claim_buttons.h"
#include "ui_kit/popup_frame.h"

namespace ruvi {

bool MoneyBoxHabit::Act(BotTurn& turn) {
    if (!turn.pointer.Done()) return false;
    const PopupFrame* top = reward_taps::Top(turn);
    if (top == nullptr || top->name != "Money Box") return false;
    const ClaimButtons* buttons = top->GetGameObject().GetComponentInChildren<ClaimButtons>();
    if (buttons == nullptr || !buttons->claim || buttons->WaitingForVideo()) return false;
    return reward_taps::Tap(turn, &buttons->claim->GetGameObject());
}

}  // namespace ruvi
