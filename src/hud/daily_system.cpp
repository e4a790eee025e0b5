/*
 * Start passes the daily check to the player state, which must be set.
 */
#include "hud/daily_system.h"

#include <cassert>

#include "state/player_state.h"

namespace ruvi {

void DailySystem::Start() {
    assert(playerState && "the daily timer needs the player state");
    playerState->StartDaily();
}

}  // namespace ruvi
