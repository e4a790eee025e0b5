#pragma once

#include "platform/core/component.h"

namespace ruvi {

class FishSet;
class IRandomSource;
class PlayerState;
struct GlobalConfig;

// The steering pass: picks each newly spawned fish's velocity (towards the far side; a boss
// crosses 12 units in the boss time) and turns every fish back into the swimming band.
class FishDirectionSystem : public Component {
public:
    GlobalConfig* globalConfig = nullptr;
    PlayerState* playerState = nullptr;
    FishSet* fishSet = nullptr;
    IRandomSource* random = nullptr;

protected:
    void Awake() override;
    void Update(float dt) override;
};

}  // namespace ruvi
