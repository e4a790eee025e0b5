#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

namespace ruvi {

// The files of a content folder; each holds one part of the tuning root.
inline constexpr const char* WORLD_FILE = "world.json";
inline constexpr const char* FISHES_FILE = "fishes.json";
inline constexpr const char* LEVELS_FILE = "levels.json";
inline constexpr const char* UPGRADES_FILE = "upgrades.json";
inline constexpr const char* MEMBERS_FILE = "members.json";
inline constexpr const char* ITEMS_FILE = "items.json";
inline constexpr const char* CHESTS_FILE = "chests.json";
inline constexpr const char* QUESTS_FILE = "quests.json";
inline constexpr const char* DAYS_FILE = "days.json";
inline constexpr const char* BOOSTS_FILE = "boosts.json";
inline constexpr const char* TUTORIALS_FILE = "tutorials.json";

inline constexpr std::array<const char*, 11> CONTENT_FILES{WORLD_FILE,  FISHES_FILE,  LEVELS_FILE, UPGRADES_FILE,
                                                           MEMBERS_FILE, ITEMS_FILE,  CHESTS_FILE, QUESTS_FILE,
                                                           DAYS_FILE,   BOOSTS_FILE, TUTORIALS_FILE};

// What the readers leave for the rules: which files were read as objects (rules about another
// file's records are skipped when that file could not be read, to keep the report to the cause),
// and each day's item index before it becomes a record address (-1 = none).
struct ContentReadStatus {
    std::set<std::string> filesRead;
    std::vector<int> dayItemIndexes;

    bool WasRead(const char* file) const { return filesRead.contains(file); }
};

}  // namespace ruvi
