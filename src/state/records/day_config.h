#pragma once

namespace ruvi {

struct ItemConfig;

// One daily reward.
struct DayConfig {
    int exp = 0;
    int pearls = 0;
    const ItemConfig* item = nullptr;  // used when itemCount > 0
    int itemCount = 0;
};

}  // namespace ruvi
