#pragma once

#include <vector>

#include "state/records/wave_config.h"

namespace ruvi {

// One level: a location on a map and its waves in order.
struct LevelConfig {
    int mapNumber = 0;
    std::vector<WaveConfig> waves;
};

}  // namespace ruvi
