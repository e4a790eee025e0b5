/*
 * Keeps a fish in the live set while it is enabled, and wipes the traces of its last life when it
 * is spawned again.
 */
#include "scene/fish.h"

#include "platform/physics2d/collider2d.h"
#include "scene/fish_set.h"
#include "state/player_state.h"
#include "state/records/fish_config.h"

namespace ruvi {

void Fish::OnEnable() {
    if (fishSet != nullptr) fishSet->Add(this);
}

void Fish::OnDisable() {
    if (fishSet != nullptr) fishSet->Remove(this);
    if (bossState != nullptr) bossState->ForgetBossFish(this);
    bossState = nullptr;
}

void Fish::OnSpawn() {
    lives = fishConfig != nullptr ? fishConfig->lives : 0;
    isCaught = false;
    isJump = false;
    jumpRotation = 0;
    if (activeDamageSequece1.Node()) {
        activeDamageSequece1.Kill();
        activeDamageSequece1 = Sequence{};
    }
    if (activeDamageSequece2.Node()) {
        activeDamageSequece2.Kill();
        activeDamageSequece2 = Sequence{};
    }
    // Makes FishDirectionSystem draw a new velocity from the new starting side.
    hasSwimDirection = false;
    GetTransform().SetRotation(0);
    // A catch switches the fish's collider off, and a reused fish must be hittable again.
    for (Collider2D* collider : GetGameObject().GetComponentsInChildren<Collider2D>(true)) collider->SetEnabled(true);
}

}  // namespace ruvi
