/*
 * Tallies catches from damage notices, received while the component is enabled, and boss escapes
 * from a check at each update.
 */
#include "app/run_stats.h"

#include "state/fish_body.h"
#include "state/player_state.h"

namespace ruvi {

void RunStats::OnEnable() { playerState->AddFishDamageObserver(this); }

void RunStats::OnDisable() { playerState->RemoveFishDamageObserver(this); }

void RunStats::OnFishDamage(double /*value*/, FishBody& fish) {
    if (fish.lives > 0) return;
    ++caughtByKind[fish.fishConfig->fishName];
    if (fish.fishConfig->isBoss) ++bossesCaught;
}

void RunStats::Update(float /*dt*/) {
    const PlayerState& s = *playerState;
    const bool running = s.GetWave().isBoss && s.isBossSpawned && !s.isLevelComplete &&
                         s.bossCurrentTime > 0;
    const bool ranOut = s.GetWave().isBoss && !s.isLevelComplete && s.bossCurrentTime <= 0;
    // Counts on the change from running to run out: 0.1 s left, then -0.02 counts one escape, and
    // later updates add none.
    if (bossTimeWasRunning_ && ranOut) ++bossesEscaped;
    bossTimeWasRunning_ = running;
}

}  // namespace ruvi
