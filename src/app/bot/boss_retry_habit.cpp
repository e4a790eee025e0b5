/*
 * Taps the wave panel's restart button when the policy asks for a boss retry, and passes the turn
 * on while a gesture is playing or the button can't be found.
 */
#include "app/bot/boss_retry_habit.h"

#include "app/game_session.h"
#include "app/ui_query.h"
#include "platform/core/game_object.h"
#include "platform/headless/scripted_pointer.h"
#include "sim/play_policy.h"

namespace ruvi {

bool BossRetryHabit::Act(BotTurn& turn) {
    PlayerState& state = turn.session.State();
    if (!turn.pointer.Done() || !PlayPolicy::ShouldRetryBoss(state)) return false;
    GameObject* restart = ui_query::Find(turn.session.GetScene(), "BossRestart");
    if (restart == nullptr) return false;
    turn.pointer.TapUi(*restart).Wait(2);
    return true;
}

}  // namespace ruvi
