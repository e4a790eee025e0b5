/*
 * Accumulates tick time, pays RewardExp(1) past MINUTE and carries the remainder over.
 */
#include "state/exp_clock.h"

#include "state/player_state.h"

namespace ruvi {

void ExpClock::Run(PlayerState& state, float dt) {
    time += dt;
    if (time > MINUTE) {
        time -= MINUTE;
        state.RewardExp(1);
    }
}

}  // namespace ruvi
