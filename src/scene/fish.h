#pragma once

#include "platform/core/component.h"
#include "platform/core/tween.h"
#include "platform/core/vec.h"
#include "scene/pooled_behaviour.h"
#include "state/fish_body.h"

namespace ruvi {

class FishSet;
class PlayerState;

// A fish in the water: the root component of every fish template. Lives in the live set while
// its object is active; the pool hands it out again through OnSpawn.
class Fish : public Component, public IPooledBehaviour, public FishBody {
public:
    FishSet* fishSet = nullptr;
    // Swimming speed of the kind, as a factor on the drawn horizontal speed (bosses ignore it).
    float speed = 1;
    Vec3 swimDirection;
    bool hasSwimDirection = false;
    bool isCaught = false;
    bool isJump = false;
    Sequence activeDamageSequece1;
    Sequence activeDamageSequece2;
    float jumpRotation = 0;
    // The state that holds this fish as its boss, so the pointer is cleared before the fish goes.
    PlayerState* bossState = nullptr;

    void OnSpawn() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ruvi
