/*
 * Asks the policy which chore the current quest needs and taps one step towards it on each turn it
 * acts. With no popup it opens the quest screen; there it taps Skip or OK, and on the rating
 * screen a star and then Send. The interval spaces the openings alone, so the taps that follow are
 * not held back by it.
 */
#include "app/bot/quest_chore_habit.h"

#include "app/bot/reward_taps.h"
#include "app/bot/screen_taps.h"
#include "app/game_session.h"
#include "app/ui_query.h"
#include "platform/core/game_object.h"
#include "platform/headless/scripted_pointer.h"
#include "platform/ui/button.h"
#include "sim/play_policy.h"
#include "state/records/game_enums.h"
#include "ui_kit/popup_frame.h"

namespace ruvi {

bool QuestChoreHabit::Act(BotTurn& turn) {
    sinceVisit_ += turn.dt;
    if (!turn.pointer.Done()) return false;
    const QuestChore chore = PlayPolicy::ChoreFor(turn.session.State());
    if (chore == QuestChore::NONE) return false;
    const PopupFrame* top = reward_taps::Top(turn);
    if (top == nullptr) {
        if (sinceVisit_ < VISIT_INTERVAL) return false;
        // Counts as a visit even if the strip shows no quest button, so the next try is a full
        // interval later.
        sinceVisit_ = 0;
        return reward_taps::TapEvent(turn, "Quest");
    }
    if (top->name == "Quest") {
        const std::string body = "ScreensCanvas/Quest/Panel/Body/";
        return reward_taps::TapPath(turn, body + (chore == QuestChore::SKIP ? "Skip" : "OK"));
    }
    if (top->name == "Rate" && chore == QuestChore::RATE) {
        // Send stays locked until a star is lit, and the bot lights only the fifth.
        Scene& scene = turn.session.GetScene();
        GameObject* send = ui_query::Find(scene, "Rate/Panel/Body/Send");
        // A turn that finds Send locked taps the star below; a later one that finds it open sends
        // the rating.
        if (send != nullptr && bot::CanTap(send->GetComponent<Button>())) return reward_taps::Tap(turn, send);
        return reward_taps::Tap(turn, ui_query::Find(scene, "Rate/Panel/Body/Star5"));
    }
    return false;
}

}  // namespace ruvi
