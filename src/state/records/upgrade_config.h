#pragma once

#include <string>

#include "state/records/game_enums.h"

namespace ruvi {

// One upgrade line bought with money, level by level.
struct UpgradeConfig {
    int id = 0;
    std::string upgradeName;
    UpgradeType upgradeType = UpgradeType::FishValue;
    int upgradeValue = 0;
    UpgradeAffectType affectType = UpgradeAffectType::Add;
    float grow = 1.5f;
    std::string icon;
    std::string background;
    double price = 0;
    int boatLevel = 0;
    int maxValue = 0;  // 0 = no limit
};

}  // namespace ruvi
