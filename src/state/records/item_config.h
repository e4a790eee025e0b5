#pragma once

#include <string>
#include <vector>

#include "state/records/upgrade_data.h"

namespace ruvi {

// An item found in chests, levelled with copies and pearls, equipped into a slot.
struct ItemConfig {
    int id = 0;
    std::string icon;
    int price = 0;
    float weight = 1;
    std::vector<UpgradeData> upgrades;
};

}  // namespace ruvi
