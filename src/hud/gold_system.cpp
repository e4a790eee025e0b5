#include "hud/gold_system.h"

#include <cassert>

#include "state/player_state.h"

namespace ruvi {

void GoldSystem::Update(float dt) {
    assert(playerState && "the gold timer needs the player state");
    PlayerState& s = *playerState;
    clocks.Run(s, dt);
    saveTimer -= dt;
    if (saveTimer < 0) {
        s.SaveBonuses();
        // Otherwise a restart would give every chest its whole opening time again.
        if (!s.playerChests.empty()) s.SaveChests();
        saveTimer = SAVE_INTERVAL;
    }
}

}  // namespace ruvi
