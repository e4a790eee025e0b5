/*
 * Moves the uncaught fish, returns to the pool those that swam out or ran out of boss time, and
 * starts the flight of a caught fish once. FishDirectionSystem supplies the velocity and
 * FishCatchSystem sets isCaught; after that this pass just spins the fish while tweens carry it.
 * The flight ends with a callback that releases the fish.
 */
#include "scene/fish_busket_system.h"

#include <cassert>

#include "platform/core/scene.h"
#include "platform/render/sorting_group.h"
#include "platform/services/random_source.h"
#include "scene/boat.h"
#include "scene/busket.h"
#include "scene/fish_pool.h"
#include "scene/fish_set.h"
#include "state/player_state.h"

namespace ruvi {

void FishBusketSystem::Awake() {
    assert(playerState && globalConfig && fishSet && fishPool && random && "the scene builder wires the basket pass");
}

void FishBusketSystem::Update(float dt) {
    // From the last fish to the first: a release takes the fish out of the list at once.
    for (std::size_t i = fishSet->items.size(); i-- > 0;) {
        // Holds if the list shrank by more than one: with i = 3 and three fish left, the index is
        // past the end.
        if (i >= fishSet->items.size()) continue;
        Fish& fish = *fishSet->items[i];
        Transform& t = fish.GetTransform();
        if (fish.hasSwimDirection && !fish.isCaught) {
            t.SetPosition(t.Position() + fish.swimDirection * dt);
            const float x = t.Position().x;
            if (x > EXIT_X || x < -EXIT_X) {
                fishPool->Release(fish);
                continue;
            }
        }
        // A caught boss is spared, so its flight finishes even when the time runs out on the way.
        if (!fish.isCaught && fish.fishConfig != nullptr && fish.fishConfig->isBoss && playerState->bossCurrentTime <= 0) {
            fishPool->Release(fish);
            continue;
        }
        if (!fish.isCaught) continue;
        if (!fish.isJump) {
            StartFlight(fish);
        } else {
            t.Rotate(fish.jumpRotation * dt);
            // The spin loses half its rate per second: at 180 and dt = 0.02 it drops by 1.8 to
            // 178.2.
            fish.jumpRotation += fish.jumpRotation * -0.5f * dt;
        }
    }
}

void FishBusketSystem::StartFlight(Fish& fish) {
    fish.isJump = true;
    GameObject& object = fish.GetGameObject();
    Transform& t = fish.GetTransform();
    t.SetPosition(t.Position() + Vec3{0, 0, -0.5f});
    // The x scale carries the facing, so mirrored fish spin the other way: 180 to 300 per second
    // at scale 1, -180 to -300 at -1.
    fish.jumpRotation = (random->Range(0.0f, 120.0f) + 180) * t.LocalScale().x;

    // Without a basket (a scene being torn down) the fish lands where it is.
    const Vec3 basket = Busket::instance != nullptr ? Busket::instance->GetTransform().Position() : t.Position();
    TweenManager& tweens = GetScene().Tweens();
    tweens.Jump(object, basket + Vec3{0, 0, 0.5f}, 3.5f + random->Range(0.0f, 1.0f), 1, JUMP_TIME).SetEase(Ease::Linear);

    // The callbacks run later, when the fish may be gone, so they hold a handle and not a
    // reference.
    Handle<Fish> handle(&fish);
    FishPool* pool = fishPool;
    Sequence shrink = tweens.NewSequence();
    shrink.AppendInterval(SHRINK_DELAY);
    // Starting at 0.4 s and lasting 1 s, the shrink ends together with the 1.4 s jump.
    shrink.Append(tweens.Scale(object, t.LocalScale() * 0.2f, SHRINK_TIME).SetEase(Ease::InCubic));
    shrink.AppendInterval(RELEASE_DELAY);
    shrink.AppendCallback([handle, pool] {
        // An inactive fish is already back in the pool and must not be queued twice.
        if (Fish* caught = handle.Get(); caught != nullptr && caught->GetGameObject().ActiveSelf()) pool->Release(*caught);
    });

    Sequence land = tweens.NewSequence();
    land.AppendInterval(BEHIND_BASKET_AT);
    land.AppendCallback([handle] {
        if (Fish* caught = handle.Get()) {
            // FishSpawnSystem sets the order back to 1 when the fish is used again.
            if (auto* group = caught->GetGameObject().GetComponent<SortingGroup>()) group->sortingOrder = -1;
        }
    });
    land.AppendInterval(CATCH_AFTER);
    land.AppendCallback([] {
        if (Boat::instance != nullptr) Boat::instance->Catch();
    });
}

}  // namespace ruvi
