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

    // The most items a chest of this kind holds: the draw takes min up to max - 1 (min alone when
    // they meet), wherever the chest comes from.
    int MostItems() const { return max > min ? max - 1 : min; }
    // "2-3", or "2" when every chest of the kind holds the same.
    std::string ItemsRange() const {
        const int most = MostItems();
        return most > min ? std::to_string(min) + "-" + std::to_string(most) : std::to_string(min);
    }
};

}  // namespace ruvi
