#pragma once

#include <vector>

namespace ruvi {

// The saved form of a held chest.
struct PlayerChestSaveData {
    int chestConfigId = 0;
    float time = 0;
    std::vector<int> itemsIds;
    bool operator==(const PlayerChestSaveData&) const = default;
};

}  // namespace ruvi
