#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/services/in_memory_remote_settings.h"
#include "platform/services/manual_clock.h"
#include "platform/stores/in_memory_preference_store.h"
#include "platform/stores/in_memory_save_store.h"
#include "scripted_random.h"
#include "state/player_state.h"

namespace ruvi::test {

// A small world for rule tests: 5 fish (lives 10..160, reputation 10..50) and 2 bosses; three
// levels of 3, 2 and 5 waves on maps 0..2; eight upgrade lines (ids 1..8: Damage Add 5, Damage
// Multiply 10, FishValue Add 1, NewBoat, ReducePrice 5, ReduceBoatPrice 2, CritChance 5,
// NetIncome 10); a default member (id 1) and one more (id 2); three items (ids 10..12); the four
// chests (ids 1..4: Money, Items, Pearls, tutorial Items); three quests; nine tutorials; three
// days; three boats; the three boosts.
void FillSmallConfig(GlobalConfig& config);

// The small world with in-memory stores and settings, a scripted random source and a manual
// clock. The state has run Init and CalculateAll, not RestoreState. `edit` may change the
// config before the state sees it.
struct TestWorld {
    explicit TestWorld(const std::function<void(GlobalConfig&)>& edit = {});

    std::unique_ptr<GlobalConfig> config;
    InMemorySaveStore saveStore;
    InMemoryPreferenceStore preferences;
    InMemoryRemoteSettings settings;
    ScriptedRandom random;
    ManualClock clock;
    PlayerState state;

    const UpgradeConfig& Line(int id) const {
        for (const UpgradeConfig& line : config->upgrades) {
            if (line.id == id) return line;
        }
        throw std::out_of_range("no upgrade line " + std::to_string(id));
    }

private:
    static std::unique_ptr<GlobalConfig> MakeConfig(const std::function<void(GlobalConfig&)>& edit);
};

}  // namespace ruvi::test
