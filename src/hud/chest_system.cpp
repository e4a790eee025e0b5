#include "hud/chest_system.h"

#include <cassert>

#include "hud/idle_clock.h"
#include "platform/core/scene.h"
#include "state/player_state.h"

namespace ruvi {

void ChestSystem::OnEnable() {
    assert(playerState && "the chest timer needs the player state");
    subs_.Add(playerState->timeObservers, static_cast<ITimeObserver*>(this));
}

void ChestSystem::OnDisable() {
    subs_.Clear();
    // A quit between two saves of the clocks keeps the seconds counted since the last one.
    if (!playerState->playerChests.empty()) playerState->SaveChests();
}

void ChestSystem::Update(float dt) {
    playerState->RunChestClocks(IdleClockSeconds(GetScene(), dt));
}

void ChestSystem::OnTime(float time) {
    playerState->RunChestClocks(time);
    // Two hours bought with pearls must not be lost to a restart.
    playerState->SaveChests();
}

}  // namespace ruvi
