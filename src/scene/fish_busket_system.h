#pragma once

#include "platform/core/component.h"

namespace ruvi {

class Fish;
class FishPool;
class FishSet;
class IRandomSource;
class PlayerState;
struct GlobalConfig;

// The movement-and-basket pass: swims the fish, returns those beyond x = ±10 and a boss whose
// time ran out to the pool, and flies each caught fish into the basket (back to the pool 1.5 s
// after its flight began; the boat plays its catch at 1.35 s).
class FishBusketSystem : public Component {
public:
    static constexpr float EXIT_X = 10;
    static constexpr float JUMP_TIME = 1.4f;
    static constexpr float SHRINK_DELAY = 0.4f;
    static constexpr float SHRINK_TIME = 1;
    static constexpr float RELEASE_DELAY = 0.1f;
    static constexpr float BEHIND_BASKET_AT = 1;
    static constexpr float CATCH_AFTER = 0.35f;

    PlayerState* playerState = nullptr;
    GlobalConfig* globalConfig = nullptr;
    FishSet* fishSet = nullptr;
    FishPool* fishPool = nullptr;
    IRandomSource* random = nullptr;

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    void StartFlight(Fish& fish);
};

}  // namespace ruvi
