#pragma once

#include "platform/core/component.h"
#include "state/fishing_band.h"

namespace ruvi {

class Fish;
class FishPool;
class IRandomSource;
class PlayerState;
struct FishTemplate;
struct GlobalConfig;

// Brings fish of the current wave into the water every `duration` seconds from where it stands
// (its x sign decides which way they face), and the wave's boss once per boss wave.
class FishSpawnSystem : public Component {
public:
    PlayerState* playerState = nullptr;
    GlobalConfig* globalConfig = nullptr;
    FishPool* fishPool = nullptr;
    IRandomSource* random = nullptr;
    float duration = FishingBand::SPAWN_INTERVAL;
    float timer = 0;

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    void SpawnFish();
    Fish* InstantiateFish(const FishTemplate& fishTemplate);
};

}  // namespace ruvi
