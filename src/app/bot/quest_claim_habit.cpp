/*
 * Follows a solved quest to its payout, choosing the tap from the popup on top. The Reward and
 * Quest screens are answered whether or not the policy reports a quest to claim. The strip's
 * button is tapped only when no popup is up.
 */
#include "app/bot/quest_claim_habit.h"

#include "app/bot/reward_taps.h"
#include "app/game_session.h"
#include "platform/headless/scripted_pointer.h"
#include "platform/ui/button.h"
#include "sim/play_policy.h"
#include "ui_kit/claim_buttons.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/popup_stack.h"

namespace ruvi {

bool QuestClaimHabit::Act(BotTurn& turn) {
    if (!turn.pointer.Done()) return false;
    const PopupStack* popups = PopupStack::Find(turn.session.GetScene());
    if (popups == nullptr) return false;
    const PopupFrame* top = popups->Top();

    if (top != nullptr && top->name == "Reward") {
        const ClaimButtons* buttons = top->GetGameObject().GetComponentInChildren<ClaimButtons>();
        // While a video is pending the turn is passed on and the reward screen stays as it is.
        if (buttons == nullptr || !buttons->claim || buttons->WaitingForVideo()) return false;
        return reward_taps::Tap(turn, &buttons->claim->GetGameObject());
    }
    if (top != nullptr && top->name == "Quest")
        return reward_taps::TapPath(turn, "ScreensCanvas/Quest/Panel/Body/OK");
    if (top != nullptr || !PlayPolicy::ShouldClaimQuest(turn.session.State())) return false;
    return reward_taps::TapEvent(turn, "Quest");
}

}  // namespace ruvi
