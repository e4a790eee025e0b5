/*
 * Converts the saved records to and from JSON. Each from_json runs its reader inside Boundary, and
 * the readers go down through Field, ReadArray and ReadEntries to the scalar readers, which throw
 * FormatProblem on a value of the wrong kind. While that exception unwinds, At adds the path one
 * step at a time. ReadEntries stops it at a single list entry and notes it in dropped; anything
 * else reaches Boundary and leaves as a nlohmann type_error.
 */
#include "state/save_json.h"

#include <fmt/format.h>

#include <array>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/stores/json_numbers.h"

namespace ruvi {

namespace {

// Thrown while reading nested values; turned into one type_error at the outer from_json so
// the message carries the whole place.
struct FormatProblem {
    // Path from the value a reader was given down to the bad one, such as ".itemsIds[2]"; empty
    // when that value itself is at fault.
    std::string place;
    std::string rule;
};

[[noreturn]] void Reject(std::string rule) { throw FormatProblem{"", std::move(rule)}; }

// Runs `read`, prefixing the place of any problem with `step` ("[2]", ".level").
template <typename Read>
auto At(const std::string& step, Read&& read) {
    try {
        return read();
    } catch (FormatProblem& problem) {
        // The innermost At runs first, so each outer step goes in front: "[2]" becomes
        // ".itemsIds[2]". Catching by reference and rethrowing with a bare throw passes the
        // changed object on.
        problem.place = step + problem.place;
        throw;
    }
}

// The outer boundary: the problem becomes the exception the save store expects.
template <typename Read>
void Boundary(const nlohmann::json& j, Read&& read) {
    try {
        read();
    } catch (const FormatProblem& problem) {
        std::string place = problem.place;
        // A field step starts with a dot, so without this a bad level would be reported as
        // ".level".
        if (!place.empty() && place.front() == '.') place.erase(0, 1);
        const std::string text = place.empty() ? problem.rule : place + ": " + problem.rule;
        // 302 is nlohmann's own number for a value of the wrong type, so a handler for the
        // library's type errors catches these too.
        throw nlohmann::json::type_error::create(302, text, &j);
    }
}

void RequireObject(const nlohmann::json& j) {
    if (!j.is_object()) Reject("expected an object, found " + DescribeJsonValue(j));
}

int ReadInt(const nlohmann::json& j) {
    if (auto n = JsonIntegerAs<int>(j)) return *n;
    Reject("expected an integer in int range, found " + DescribeJsonValue(j));
}

float ReadFloat(const nlohmann::json& j) {
    if (auto n = JsonNumberAsFloat(j, FloatSource::ANY_NUMBER)) return *n;
    Reject("expected a number in float range, found " + DescribeJsonValue(j));
}

bool ReadBool(const nlohmann::json& j) {
    if (!j.is_boolean()) Reject("expected true or false, found " + DescribeJsonValue(j));
    return j.get<bool>();
}

template <typename Read>
auto Field(const nlohmann::json& object, const char* name, Read&& read) {
    // Checked before the search because find on a non-object just returns end(), which would be
    // reported as a missing field.
    RequireObject(object);
    const auto found = object.find(name);
    // Thrown outside At, so the place names the enclosing object and the rule names the absent
    // field.
    if (found == object.end()) Reject(fmt::format("the field \"{}\" is missing", name));
    return At(std::string(".") + name, [&] { return read(*found); });
}

template <typename T, typename Read>
std::vector<T> ReadArray(const nlohmann::json& j, Read&& read) {
    if (!j.is_array()) Reject("expected an array, found " + DescribeJsonValue(j));
    std::vector<T> result;
    result.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        // One bad element fails the whole array, unlike ReadEntries. For itemsIds this means that
        // a single bad index drops its chest.
        result.push_back(At(fmt::format("[{}]", i), [&] { return read(j[i]); }));
    }
    return result;
}

// An array whose damaged entries are left out; each one's place and rule goes to `dropped`.
template <typename T, typename Read>
std::vector<T> ReadEntries(const nlohmann::json& j, std::vector<std::string>& dropped, Read&& read,
                           std::optional<T> standIn = std::nullopt) {
    if (!j.is_array()) Reject("expected an array, found " + DescribeJsonValue(j));
    std::vector<T> result;
    result.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        try {
            result.push_back(read(j[i]));
        } catch (const FormatProblem& problem) {
            std::string place = problem.place;
            if (!place.empty() && place.front() == '.') place.erase(0, 1);
            // The dot is stripped above and put back only when there is a place: a bad field gives
            // "[1].level: ...", an entry that is no object gives "[1]: ...".
            dropped.push_back(fmt::format("[{}]{}{}: {}", i, place.empty() ? "" : ".", place, problem.rule));
            // Given standIn, the result keeps one element for each element of j: [4, "x", 7] read
            // with -1 becomes [4, -1, 7]. Without it the list closes up to [4, 7].
            if (standIn) result.push_back(*standIn);
        }
    }
    return result;
}

std::string ReadString(const nlohmann::json& j) {
    if (!j.is_string()) Reject("expected a string, found " + DescribeJsonValue(j));
    return j.get<std::string>();
}

ItemState ReadItemState(const nlohmann::json& j) {
    return {Field(j, "level", ReadInt), Field(j, "count", ReadInt)};
}

SavedItems ReadItems(const nlohmann::json& j) {
    SavedItems items;
    items.entries = ReadEntries<SavedItem>(j, items.dropped, [](const nlohmann::json& e) {
        // The id sits in the same flat object as level and count, so ReadItemState gets the whole
        // entry; fields it does not ask for are ignored.
        return SavedItem{Field(e, "id", ReadInt), ReadItemState(e)};
    });
    return items;
}

PlayerChestSaveData ReadChest(const nlohmann::json& j) {
    PlayerChestSaveData chest;
    chest.chestConfigId = Field(j, "chestConfigId", ReadInt);
    chest.time = Field(j, "time", ReadFloat);
    chest.itemsIds = Field(j, "itemsIds", [](const nlohmann::json& a) {
        return ReadArray<int>(a, ReadInt);
    });
    return chest;
}

// The flags in their saved order, with the names the file uses.
constexpr std::array<std::pair<const char*, bool TutorialState::*>, 13> TUTORIAL_FLAGS{{
    {"Intro", &TutorialState::Intro},
    {"Fish", &TutorialState::Fish},
    {"Chest", &TutorialState::Chest},
    {"Boss", &TutorialState::Boss},
    {"BossLost", &TutorialState::BossLost},
    {"Roulette", &TutorialState::Roulette},
    {"Map", &TutorialState::Map},
    {"Restart", &TutorialState::Restart},
    {"Upgrade", &TutorialState::Upgrade},
    {"Team", &TutorialState::Team},
    {"Items", &TutorialState::Items},
    {"Tutorial5_Spawned", &TutorialState::Tutorial5_Spawned},
    {"Task", &TutorialState::Task},
}};

}  // namespace

void to_json(nlohmann::json& j, const ItemState& state) {
    // A brace list made up of pairs that each begin with a string becomes a JSON object, not an
    // array.
    j = {{"level", state.level}, {"count", state.count}};
}

void from_json(const nlohmann::json& j, ItemState& state) {
    // The assignment happens only after the whole read succeeds, so a rejected value leaves state
    // as it was.
    Boundary(j, [&] { state = ReadItemState(j); });
}

void to_json(nlohmann::json& j, const PlayerChestSaveData& chest) {
    j = {{"chestConfigId", chest.chestConfigId}, {"time", chest.time}, {"itemsIds", chest.itemsIds}};
}

void from_json(const nlohmann::json& j, PlayerChestSaveData& chest) {
    Boundary(j, [&] { chest = ReadChest(j); });
}

void to_json(nlohmann::json& j, const TutorialState& tutorial) {
    j = nlohmann::json::object();
    for (const auto& [name, flag] : TUTORIAL_FLAGS) j[name] = tutorial.*flag;
}

void from_json(const nlohmann::json& j, TutorialState& tutorial) {
    Boundary(j, [&] {
        // Needed because contains is false for any non-object: without it, a number or an array
        // would read as all flags false.
        RequireObject(j);
        TutorialState read;
        for (const auto& [name, flag] : TUTORIAL_FLAGS) {
            // Field rejects a missing name, so absence is tested first and leaves the flag at its
            // default of false.
            if (j.contains(name)) read.*flag = Field(j, name, ReadBool);
        }
        tutorial = read;
    });
}

void to_json(nlohmann::json& j, const SavedLevels& levels) {
    // Set before the loop so that an empty list is saved as [] and not as null, which ReadEntries
    // would reject.
    j = nlohmann::json::array();
    for (const SavedLevel& entry : levels.entries) {
        j.push_back({{"id", entry.id}, {"level", entry.level}});
    }
}

void from_json(const nlohmann::json& j, SavedLevels& levels) {
    Boundary(j, [&] {
        // ReadEntries only appends to dropped, so notes from an earlier read into the same object
        // must go first.
        levels.dropped.clear();
        levels.entries = ReadEntries<SavedLevel>(j, levels.dropped, [](const nlohmann::json& e) {
            return SavedLevel{Field(e, "id", ReadInt), Field(e, "level", ReadInt)};
        });
    });
}

void to_json(nlohmann::json& j, const SavedItems& items) {
    j = nlohmann::json::array();
    for (const SavedItem& entry : items.entries) {
        j.push_back({{"id", entry.id}, {"level", entry.state.level}, {"count", entry.state.count}});
    }
}

void from_json(const nlohmann::json& j, SavedItems& items) {
    Boundary(j, [&] {
        // ReadItems fills a fresh SavedItems, so dropped needs no clearing here, and a value that
        // is not a list leaves items untouched.
        items = ReadItems(j);
    });
}

// Only the ids are written; dropped describes a read and is not saved.
void to_json(nlohmann::json& j, const SavedIds& ids) { j = ids.ids; }

void from_json(const nlohmann::json& j, SavedIds& ids) {
    Boundary(j, [&] {
        ids.dropped.clear();
        ids.ids = ReadEntries<int>(j, ids.dropped, ReadInt, -1);
    });
}

void to_json(nlohmann::json& j, const SavedChests& chests) {
    j = nlohmann::json::array();
    for (const PlayerChestSaveData& chest : chests.chests) j.push_back(chest);
}

void from_json(const nlohmann::json& j, SavedChests& chests) {
    Boundary(j, [&] {
        chests.dropped.clear();
        chests.chests = ReadEntries<PlayerChestSaveData>(j, chests.dropped, ReadChest);
    });
}

void to_json(nlohmann::json& j, const SavedNames& names) { j = names.names; }

void from_json(const nlohmann::json& j, SavedNames& names) {
    Boundary(j, [&] {
        names.dropped.clear();
        names.names = ReadEntries<std::string>(j, names.dropped, ReadString);
    });
}

std::string JsonProblemText(const nlohmann::json::exception& e) {
    const char* text = e.what();
    if (text[0] == '[') {
        // The first "] " closes the prefix, so brackets later in the message survive:
        // "[json.exception.type_error.302] [1].level: ..." gives "[1].level: ...". Text without
        // such a prefix is returned whole.
        if (const char* end = std::strstr(text, "] ")) return end + 2;
    }
    return text;
}

}  // namespace ruvi
