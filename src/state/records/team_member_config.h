#pragma once

#include <string>
#include <vector>

#include "state/records/upgrade_data.h"

namespace ruvi {

// A team member hired and levelled with pearls.
struct TeamMemberConfig {
    int id = 0;
    std::string memberName;
    std::string icon;
    std::string grayIcon;
    std::string lockedIcon;
    int price = 0;
    int minLevel = 0;
    std::vector<UpgradeData> upgrades;
    bool isDefault = false;
};

}  // namespace ruvi
