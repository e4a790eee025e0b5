/*
 * Looks records up in the tuning data, fish by position and chests and items by id. A fish
 * position wraps round its list, whereas an id that matches nothing gives a null pointer, which
 * callers must check.
 */
#include "state/records/global_config.h"

#include <cassert>

#include "state/records/weighted_draw.h"

namespace ruvi {

namespace {

// The remainder of a negative index is negative in C++, so count is added and the remainder taken
// again: index -1 with count 3 gives -1, then 2. A count of zero would divide by zero.
int WrapIndex(int index, int count) { return ((index % count) + count) % count; }

}  // namespace

const FishTemplate& WaveConfig::GetGoalFish(const GlobalConfig& globalConfig) const {
    return globalConfig.GetFish(goalFish, isBoss);
}

const FishTemplate& GlobalConfig::GetFish(int index, bool isBoss) const {
    const std::vector<FishTemplate>& list = isBoss ? bossFishes : fishes;
    assert(!list.empty());
    return list[static_cast<size_t>(WrapIndex(index, static_cast<int>(list.size())))];
}

const ChestConfig* GlobalConfig::GetChestConfig(int chestConfigId) const {
    for (const ChestTemplate& chest : chests) {
        if (chest.chestConfig.id == chestConfigId) return &chest.chestConfig;
    }
    return nullptr;
}

const ItemConfig* GlobalConfig::GetItemConfig(int itemConfigId) const {
    for (const ItemConfig& item : items) {
        if (item.id == itemConfigId) return &item;
    }
    return nullptr;
}

int GlobalConfig::GetRandomItem(IRandomSource& random) const {
    return WeightedDraw(items, [](const ItemConfig& item) { return item.weight; }, random);
}

}  // namespace ruvi
