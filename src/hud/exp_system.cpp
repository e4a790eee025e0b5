/*
 * Feeds each frame's time to the clock, which works on playerState.
 */
#include "hud/exp_system.h"

#include <cassert>

namespace ruvi {

void ExpSystem::Update(float dt) {
    assert(playerState && "the experience timer needs the player state");
    clock.Run(*playerState, dt);
}

}  // namespace ruvi
