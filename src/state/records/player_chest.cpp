#include "state/records/player_chest.h"

#include <algorithm>

#include "state/records/chest_config.h"

namespace ruvi {

int PlayerChest::OpenCost() const {
    const ChestConfig* c = chestConfig;
    if (c == nullptr || !(c->openTime > 0) || !(time > 0)) return 0;
    const float cost = time / c->openTime * static_cast<float>(c->openPrice);
    // A saved time beyond the full countdown never costs more than the full price.
    return std::clamp(static_cast<int>(std::min(cost, static_cast<float>(c->openPrice))), 0, c->openPrice);
}

}  // namespace ruvi
