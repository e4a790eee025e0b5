/*
 * Turns elapsed time into fish: ordinary ones by a repeating timer, the boss when the player state
 * says one is due. Both go through one routine that takes a fish from the pool, fills its lives
 * and places it at the spawner's x. The player state also chooses the kind.
 */
#include "scene/fish_spawn_system.h"

#include <cassert>

#include "platform/core/scene.h"
#include "platform/render/sorting_group.h"
#include "platform/services/random_source.h"
#include "scene/fish.h"
#include "scene/fish_pool.h"
#include "state/player_state.h"

namespace ruvi {

void FishSpawnSystem::Awake() {
    assert(playerState && globalConfig && fishPool && random && "the scene builder wires the spawner");
}

void FishSpawnSystem::Update(float dt) {
    timer += dt;
    // A long frame catches up: with duration 2 and dt 5 from zero, two fish spawn and 1 stays in
    // the timer.
    while (timer > duration) {
        SpawnFish();
        timer -= duration;
    }
    if (const FishTemplate* kind = playerState->SpawnBossIfDue()) {
        Fish* boss = InstantiateFish(*kind);
        playerState->SetBossFish(boss);
        // A null boss is passed on above as well, so only this link back needs the check.
        if (boss != nullptr) boss->bossState = playerState;
    }
}

void FishSpawnSystem::SpawnFish() {
    const FishTemplate& choice = playerState->ChooseWaveFish(*random);
    InstantiateFish(choice);
    playerState->DetectFirstReach(choice.fishConfig);
}

Fish* FishSpawnSystem::InstantiateFish(const FishTemplate& fishTemplate) {
    Fish* fish = fishPool->Spawn(GetScene(), fishTemplate);
    if (fish == nullptr) return nullptr;
    playerState->FillLives(*fish);
    const float x = GetTransform().Position().x;
    const float y = random->Range(globalConfig->swimingBottomLine, globalConfig->swimingLine);
    const float z = -3 - random->Range(0.0f, 1.0f);
    Transform& t = fish->GetTransform();
    t.SetPosition({x, y, z});
    // Fish that start on the left, at x <= 0, are mirrored.
    t.SetLocalScale(x > 0 ? Vec3{1, 1, 1} : Vec3{-1, 1, 1});
    GameObject& object = fish->GetGameObject();
    auto* group = object.GetComponent<SortingGroup>();
    if (group == nullptr) group = &object.AddComponent<SortingGroup>();
    group->sortingOrder = 1;
    return fish;
}

}  // namespace ruvi
