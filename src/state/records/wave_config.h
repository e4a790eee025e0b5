#pragma once

#include <vector>

namespace ruvi {

struct GlobalConfig;
struct FishTemplate;

// One wave of a level: which kinds may spawn, with what weight, and the goal.
struct WaveConfig {
    std::vector<int> fishes;          // indexes into GlobalConfig::fishes
    std::vector<float> fishWeights;   // same positions as fishes
    int goalFish = 0;                 // into bossFishes when isBoss, else into fishes
    int goalCount = 1;
    bool isBoss = false;

    const FishTemplate& GetGoalFish(const GlobalConfig& globalConfig) const;
};

}  // namespace ruvi
