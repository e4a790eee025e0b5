#pragma once

#include "state/records/game_enums.h"

namespace ruvi {

// One effect of a team member or an item, applied once per level of its owner.
struct UpgradeData {
    UpgradeType upgradeType = UpgradeType::FishValue;
    int upgradeValue = 0;
    UpgradeAffectType affectType = UpgradeAffectType::Add;
};

}  // namespace ruvi
