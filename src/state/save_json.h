#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "state/records/item_state.h"
#include "state/records/player_chest_save_data.h"
#include "state/records/tutorial_state.h"

// The JSON form of the saved records. Maps are saved as arrays of objects in the state map's
// order ([{"id": 3, "level": 2}, …]): the rules walk the maps in insertion order, and an array
// keeps that order through the file where a JSON object would sort its keys.
//
// Reads are strict per entry: a missing field, 2.5 or true where an int belongs, or a number out
// of range drops that entry of a list and notes why in `dropped` ("[1].level: …"), which the save
// store's typed Load reports; the other entries stay. A value that is not a list at all throws a
// nlohmann type_error, so Load falls back to the default of the whole key.

namespace ruvi {

// One entry of "upgrades" or "members": a record id and the level bought.
struct SavedLevel {
    int id = 0;
    int level = 0;
    bool operator==(const SavedLevel&) const = default;
};
struct SavedLevels {
    std::vector<SavedLevel> entries;
    std::vector<std::string> dropped;
    bool operator==(const SavedLevels&) const = default;
};

// One entry of "items": an item id and its state, saved flat as {"id", "level", "count"}.
struct SavedItem {
    int id = 0;
    ItemState state;
    bool operator==(const SavedItem&) const = default;
};
struct SavedItems {
    std::vector<SavedItem> entries;
    std::vector<std::string> dropped;
    bool operator==(const SavedItems&) const = default;
};

// A list of ints ("slots2"): saved as a plain JSON array. A damaged entry reads as -1 (an empty
// slot), so the entries after it keep their places.
struct SavedIds {
    std::vector<int> ids;
    std::vector<std::string> dropped;
    bool operator==(const SavedIds&) const = default;
};

// "chests": the held chests in order.
struct SavedChests {
    std::vector<PlayerChestSaveData> chests;
    std::vector<std::string> dropped;
    bool operator==(const SavedChests&) const = default;
};

// "facebookFriends": names as a plain JSON array; an entry that is not a string is dropped.
struct SavedNames {
    std::vector<std::string> names;
    std::vector<std::string> dropped;
    bool operator==(const SavedNames&) const = default;
};

void to_json(nlohmann::json& j, const ItemState& state);
void from_json(const nlohmann::json& j, ItemState& state);
void to_json(nlohmann::json& j, const PlayerChestSaveData& chest);
void from_json(const nlohmann::json& j, PlayerChestSaveData& chest);
// The 13 flags by name. A flag missing from the file reads false (a step added to the game
// later has not been shown yet); a flag that is not a bool is an error.
void to_json(nlohmann::json& j, const TutorialState& tutorial);
void from_json(const nlohmann::json& j, TutorialState& tutorial);
void to_json(nlohmann::json& j, const SavedLevels& levels);
void from_json(const nlohmann::json& j, SavedLevels& levels);
void to_json(nlohmann::json& j, const SavedItems& items);
void from_json(const nlohmann::json& j, SavedItems& items);
void to_json(nlohmann::json& j, const SavedIds& ids);
void from_json(const nlohmann::json& j, SavedIds& ids);
void to_json(nlohmann::json& j, const SavedChests& chests);
void from_json(const nlohmann::json& j, SavedChests& chests);
void to_json(nlohmann::json& j, const SavedNames& names);
void from_json(const nlohmann::json& j, SavedNames& names);

// The message of a json exception without nlohmann's "[json.exception.…] " prefix.
std::string JsonProblemText(const nlohmann::json::exception& e);

}  // namespace ruvi
