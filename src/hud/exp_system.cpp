/*
 * Pays 1 experience once past 60 s and carries the rest over: 60.5 leaves 0.5.
 */
#include "hud/exp_system.h"

#include <cassert>

#include "state/player_state.h"

namespace ruvi {

void ExpSystem::Update(float dt) {
    assert(playerState && "the experience timer needs the player state");
    time += dt;
    if (time > MINUTE) {
        time -= MINUTE;
        playerState->RewardExp(1);
    }
}

}  // namespace ruvi
