#include "hud/chest_system.h"

#include <cassert>

#include "state/player_state.h"

namespace ruvi {

void ChestSystem::OnEnable() {
    assert(playerState && "the chest timer needs the player state");
    subs_.Add(playerState->timeObservers, static_cast<ITimeObserver*>(this));
}

void ChestSystem::OnDisable() {
    subs_.Clear();
}

void ChestSystem::Update(float dt) {
    playerState->RunChestClocks(dt);
}

void ChestSystem::OnTime(float time) {
    playerState->RunChestClocks(time);
    // Two hours bought with pearls must not be lost to a restart.
    playerState->SaveChests();
}

}  // namespace ruvi
