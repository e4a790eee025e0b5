#pragma once

#include <vector>

#include "state/records/player_event.h"

namespace ruvi {

struct ChestConfig;

// A chest the player holds until it is opened.
struct PlayerChest : IPlayerEvent {
    const ChestConfig* chestConfig = nullptr;  // none when the saved kind no longer exists
    float time = 0;                            // seconds until it opens for free
    std::vector<int> items;                    // indexes into GlobalConfig::items

    // Pearls to open it now: the open price in proportion to the time left, cut toward zero;
    // nothing for a chest that has no opening time or whose kind is gone.
    int OpenCost() const;
};

}  // namespace ruvi
