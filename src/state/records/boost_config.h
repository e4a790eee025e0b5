#pragma once

#include "state/records/game_enums.h"

namespace ruvi {

// One boost offer of the shop.
struct BoostConfig {
    BoostType boostType = BoostType::GOLD;
    int price = 0;
};

}  // namespace ruvi
