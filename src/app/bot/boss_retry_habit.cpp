/*
 * Taps the restart button when the policy asks for a retry and the wave panel shows the button. It
 * keeps no state, so the tap is planned again on a later turn if the policy still asks.
 */
#include "app/bot/boss_retry_habit.h"

#include "app/game_session.h"
#include "hud/wave_panel.h"
#include "platform/core/game_object.h"
#include "platform/headless/scripted_pointer.h"
#include "sim/play_policy.h"

namespace ruvi {

bool BossRetryHabit::Act(BotTurn& turn) {
    PlayerState& state = turn.session.State();
    WavePanel* waves = turn.session.Waves();
    if (!turn.pointer.Done() || waves == nullptr || !PlayPolicy::ShouldRetryBoss(state)) return false;
    GameObject* restart = waves->bossRestart.Get();
    if (restart == nullptr || !restart->ActiveInHierarchy()) return false;
    turn.pointer.TapUi(*restart).Wait(2);
    return true;
}

}  // namespace ruvi
