#pragma once

#include <string>
#include <vector>

#include "state/records/boat_template.h"
#include "state/records/boost_config.h"
#include "state/records/chest_template.h"
#include "state/records/day_config.h"
#include "state/records/economy_config.h"
#include "state/records/fish_template.h"
#include "state/records/item_config.h"
#include "state/records/level_config.h"
#include "state/records/quest_config.h"
#include "state/records/team_member_config.h"
#include "state/records/tutorl_config.h"
#include "state/records/upgrade_config.h"

namespace ruvi {

class IRandomSource;

// One point of a map picture, in the picture's own pixels (x to the right, y down).
struct MapStop {
    float x = 0;
    float y = 0;

    bool operator==(const MapStop&) const = default;
};

// The root of every tuning record. Loaded once from content and never changed afterwards, except
// for the fish ids that PlayerState::Init assigns. Records are referred to by address, so the
// arrays must not be resized once the state holds pointers into them.
struct GlobalConfig {
    float waterLine = 2.75f;
    float swimingLine = 1.5f;
    float swimingBottomLine = -6.5f;
    std::vector<std::string> backgrounds;  // art per map number
    std::vector<UpgradeConfig> upgrades;
    std::vector<FishTemplate> fishes;
    std::vector<FishTemplate> bossFishes;
    std::vector<ChestTemplate> chests;
    std::vector<BoatTemplate> boats;
    std::vector<LevelConfig> levels;
    std::vector<std::string> maps;  // map-screen art per map number
    // The stops each map picture draws, read from the art, in route order: one per level of the map.
    std::vector<std::vector<MapStop>> mapStops;
    std::vector<TeamMemberConfig> members;
    std::vector<ItemConfig> items;
    std::vector<QuestConfig> quests;
    std::vector<TutorlConfig> tutorials;
    std::string FishnetEventIcon;
    std::string QuestEventIcon;
    std::string FishValueEventIcon;
    std::string CritEventIcon;
    std::vector<DayConfig> days;
    std::string dailyIcon;
    std::string goldIcon;
    // The event strip in a fixed order of kinds, each kind by age; false: in the order added.
    bool eventStripByKind = false;
    std::vector<BoostConfig> boosts;
    EconomyConfig economy;

    GlobalConfig() = default;
    // Copies would leave the state's record pointers aimed at the original.
    GlobalConfig(const GlobalConfig&) = delete;
    GlobalConfig& operator=(const GlobalConfig&) = delete;

    // Entry `index` mod n of bossFishes or fishes; the list must not be empty.
    const FishTemplate& GetFish(int index, bool isBoss) const;
    const ChestConfig* GetChestConfig(int chestConfigId) const;
    const ItemConfig* GetItemConfig(int itemConfigId) const;
    // An index into items drawn by weight; the list must not be empty.
    int GetRandomItem(IRandomSource& random) const;
};

}  // namespace ruvi
