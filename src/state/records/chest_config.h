#pragma once

#include <string>

#include "state/records/game_enums.h"

namespace ruvi {

// One chest kind: what it holds, how long it takes to open and what it costs.
struct ChestConfig {
    int id = 0;
    ChestType type = ChestType::Items;
    double value = 1;
    int min = 1;
    int max = 1;
    float weight = 1;
    float openTime = 0;
    int openPrice = 0;
    int purchasePrice = 0;
    int openMenu = 0;
    std::string eventIcon;
    std::string chestIcon;
    int maxChests = 0;  // 0 = no limit
};

}  // namespace ruvi
