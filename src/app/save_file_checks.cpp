/*
 * Decides whether parsed JSON may stand as one of the save's files, and reports what it refuses as
 * SaveProblem entries. A Check takes one value and returns nothing when it passes, or the text of
 * the broken rule. SaveStoreKeys maps file and key to a Check, while WholeFileChecks gives certain
 * files to their services' own readers. CheckSaveFile ties them together: first the name, then the
 * object's shape, then either the whole-file reader or a pass over the keys. Both tables are built
 * on first use and handed out as const.
 */
#include "app/save_file_checks.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <functional>
#include <map>
#include <optional>
#include <regex>

#include "platform/services/local_store.h"
#include "platform/services/reminder_schedule.h"
#include "platform/services/utc_time.h"
#include "platform/stores/checked_json_parse.h"
#include "platform/stores/in_memory_preference_store.h"
#include "platform/stores/json_numbers.h"
#include "state/player_state.h"
#include "state/save_json.h"
#include "state/save_keys.h"
#include "state/save_limits.h"

namespace ruvi {

namespace {

using namespace save_keys;
using Check = std::function<std::optional<std::string>(const nlohmann::json&)>;

// Always returns a message, so a check can return its result directly as the refusal.
std::optional<std::string> Expected(const char* what, const nlohmann::json& value) {
    return fmt::format("expected {}, found {}", what, DescribeJsonValue(value));
}

// Tests whether a number could be read, not its value, so 0 passes.
std::optional<std::string> IsInt(const nlohmann::json& v) {
    if (JsonIntegerAs<int>(v)) return std::nullopt;
    return Expected("an integer in int range", v);
}

// Both ends are allowed: with 0 to 4, a 4 passes and a 5 gives "must be from 0 to 4, found 5".
// IsInt has to run first, because get<int>() would throw on a text and could cut down a number too
// big for an int.
std::optional<std::string> IntWithin(const nlohmann::json& v, long long min, long long max) {
    if (auto rule = IsInt(v)) return rule;
    const int n = v.get<int>();
    if (n < min || n > max) return fmt::format("must be from {} to {}, found {}", min, max, n);
    return std::nullopt;
}

std::optional<std::string> IsCount(const nlohmann::json& v) {
    return IntWithin(v, 0, std::numeric_limits<int>::max());
}

// The bounds are captured by value, so the returned Check stays valid after this call ends.
Check IntFrom(long long min, long long max) {
    return [min, max](const nlohmann::json& v) { return IntWithin(v, min, max); };
}

std::optional<std::string> IsQuestProgress(const nlohmann::json& v) {
    const auto n = JsonNumberAsDouble(v);
    if (!n) return Expected("a number", v);
    // Written as a negated range so that NaN, which fails every comparison, is refused; testing
    // for below 0 or above the maximum would let it through.
    if (!(*n >= 0 && *n <= save_limits::MAX_QUEST_PROGRESS)) {
        return fmt::format("must be from 0 to {:g}, found {}", save_limits::MAX_QUEST_PROGRESS, v.dump());
    }
    return std::nullopt;
}

std::optional<std::string> IsBool(const nlohmann::json& v) {
    if (v.is_boolean()) return std::nullopt;
    return Expected("true or false", v);
}

// A list of exactly the maximum length passes; `what` only names the entries in the message.
std::optional<std::string> NotLonger(std::size_t entries, const char* what) {
    if (entries <= save_limits::MAX_LIST_ENTRIES) return std::nullopt;
    return fmt::format("holds {} {}, more than {}", entries, what, save_limits::MAX_LIST_ENTRIES);
}

// Counts bytes, not characters, so text outside ASCII reaches the limit sooner. CheckSaveFile
// relies on this same limit when it dereferences the result for an overlong key.
std::optional<std::string> IsName(const std::string& text) {
    if (text.size() <= save_limits::MAX_NAME_BYTES) return std::nullopt;
    return fmt::format("a text of {} bytes is longer than {}", text.size(), save_limits::MAX_NAME_BYTES);
}

// The record reads of the game itself, entry by entry: whatever they would leave out, the import
// refuses; then `within` checks the ranges of what was read.
template <typename T>
Check Reads(std::optional<std::string> (*within)(const T&) = nullptr) {
    return [within](const nlohmann::json& v) -> std::optional<std::string> {
        T read;
        try {
            read = v.get<T>();
        } catch (const nlohmann::json::exception& e) {
            return JsonProblemText(e);
        }
        // Only record types with a `dropped` member get this test; a plain vector of strings
        // compiles without it. The first dropped entry alone is reported, and the range check is
        // then skipped.
        if constexpr (requires { read.dropped; }) {
            if (!read.dropped.empty()) return read.dropped.front();
        }
        return within != nullptr ? within(read) : std::nullopt;
    };
}

// Stops at the first bad entry, so one key gives one message however many entries are wrong; the
// index in it counts from 0.
std::optional<std::string> LevelsWithin(const SavedLevels& levels) {
    if (auto rule = NotLonger(levels.entries.size(), "entries")) return rule;
    for (std::size_t i = 0; i < levels.entries.size(); ++i) {
        const int level = levels.entries[i].level;
        if (level < 0 || level > save_limits::MAX_BOUGHT_LEVEL) {
            return fmt::format("[{}].level: must be from 0 to {}, found {}", i, save_limits::MAX_BOUGHT_LEVEL, level);
        }
    }
    return std::nullopt;
}

std::optional<std::string> ItemsWithin(const SavedItems& items) {
    if (auto rule = NotLonger(items.entries.size(), "entries")) return rule;
    for (std::size_t i = 0; i < items.entries.size(); ++i) {
        const ItemState& state = items.entries[i].state;
        if (state.level < 0 || state.level > PlayerState::MAX_ITEM_LEVEL) {
            return fmt::format("[{}].level: must be from 0 to {}, found {}", i, PlayerState::MAX_ITEM_LEVEL,
                               state.level);
        }
        // The count has no upper bound here, unlike the level above.
        if (state.count < 0) return fmt::format("[{}].count: must not be negative, found {}", i, state.count);
    }
    return std::nullopt;
}

std::optional<std::string> SlotsWithin(const SavedIds& slots) {
    if (slots.ids.size() > save_limits::MAX_SLOTS) {
        return fmt::format("holds {} slots, more than {}", slots.ids.size(), save_limits::MAX_SLOTS);
    }
    for (std::size_t i = 0; i < slots.ids.size(); ++i) {
        // -1 is the one negative value accepted, so -2 is the first refused. Whether an id belongs
        // to a configured item is not checked.
        if (slots.ids[i] < -1) return fmt::format("[{}]: must be an item id or -1, found {}", i, slots.ids[i]);
    }
    return std::nullopt;
}

std::optional<std::string> ChestsWithin(const SavedChests& chests) {
    if (auto rule = NotLonger(chests.chests.size(), "chests")) return rule;
    for (std::size_t i = 0; i < chests.chests.size(); ++i) {
        const PlayerChestSaveData& chest = chests.chests[i];
        // The negated form refuses NaN as well as times out of range.
        if (!(chest.time >= 0 && chest.time <= save_limits::MAX_CHEST_SECONDS)) {
            return fmt::format("[{}].time: must be from 0 to {:g} seconds, found {}", i,
                               save_limits::MAX_CHEST_SECONDS, chest.time);
        }
        // The inner rule gets the chest's position in front, so a fault in the third chest starts
        // with "[2].itemsIds: ".
        if (auto rule = NotLonger(chest.itemsIds.size(), "items")) return fmt::format("[{}].itemsIds: {}", i, *rule);
        for (std::size_t k = 0; k < chest.itemsIds.size(); ++k) {
            // Unlike in the slots, -1 is refused here.
            if (chest.itemsIds[k] < 0) {
                return fmt::format("[{}].itemsIds[{}]: must not be negative, found {}", i, k, chest.itemsIds[k]);
            }
        }
    }
    return std::nullopt;
}

// Shared by friends and purchase tokens. An empty list, empty texts and duplicates all pass; only
// the number of entries and the length of each are limited.
std::optional<std::string> NamesWithin(const std::vector<std::string>& names, const char* what) {
    if (auto rule = NotLonger(names.size(), what)) return rule;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (auto rule = IsName(names[i])) return fmt::format("[{}]: {}", i, *rule);
    }
    return std::nullopt;
}

std::optional<std::string> FriendsWithin(const SavedNames& friends) {
    return NamesWithin(friends.names, "names");
}

std::optional<std::string> TokensWithin(const std::vector<std::string>& tokens) {
    return NamesWithin(tokens, "tokens");
}

// Outer key is the file, inner key the entry inside it. A file added here also joins
// SaveFileNames, and a key not listed for its file is refused by CheckSaveFile. Reads without an
// argument checks only that the value can be read in full, with no range check after it.
const std::map<std::string, std::map<std::string, Check>>& SaveStoreKeys() {
    static const std::map<std::string, std::map<std::string, Check>> KEYS = {
        {PEARL_FILE,
         {{PEARL_RESOURCE, IsCount}, {DELIVERED_PURCHASES, Reads<std::vector<std::string>>(TokensWithin)}}},
        {QUESTS_FILE, {{QUESTS_SOLVED, IsCount}, {QUESTS_CLAIMED, IsCount}, {QUEST_PROGRESS, IsQuestProgress}}},
        {EXP_FILE, {{EXP, IsCount}, {EXP_NEXT, IsCount}}},
        {ROULETTE_FILE, {{FREE_SPINS, IsCount}, {JACKPOT, IsCount}}},
        {RATE_FILE, {{IS_RATE, IsBool}}},
        {FACEBOOK_FILE, {{IS_FACEBOOK_CONNECTED, IsBool}, {FACEBOOK_FRIENDS, Reads<SavedNames>(FriendsWithin)}}},
        {UPGRADES_FILE, {{UPGRADES, Reads<SavedLevels>(LevelsWithin)}}},
        {MEMBERS_FILE, {{MEMBERS, Reads<SavedLevels>(LevelsWithin)}}},
        {ITEMS_FILE, {{ITEMS, Reads<SavedItems>(ItemsWithin)}, {SLOTS, Reads<SavedIds>(SlotsWithin)}}},
        {DAILY_FILE,
         {{DAILY_DAYS, IsCount},
          {DAY_CHECK_TIME, Reads<UtcTime>()},
          {DAY, IsCount},
          {DAILY_REWARD, IsBool}}},
        {CHESTS_FILE, {{CHESTS, Reads<SavedChests>(ChestsWithin)}}},
        {TUTORIAL_FILE, {{TUTORIALS, Reads<TutorialState>()}}},
    };
    return KEYS;
}

// Files of the save that are not save-store files of keys, each checked whole by the reader of
// the service that writes it: one message per fault, naming the JSON path and the rule.
using WholeFileCheck = std::function<std::vector<std::string>(const nlohmann::json&)>;

// A name listed here bypasses the key table in CheckSaveFile and makes IsRestoredFile return
// false.
const std::map<std::string, WholeFileCheck>& WholeFileChecks() {
    static const std::map<std::string, WholeFileCheck> CHECKS = {
        {LocalStore::LEDGER_FILE, LocalStore::CheckLedger},
        {ReminderSchedule::FILE_NAME,
         [](const nlohmann::json& object) {
             std::vector<std::string> problems;
             const std::string prefix = std::string(ReminderSchedule::FILE_NAME) + ": ";
             for (std::string& problem : ScheduleFromJson(object, ReminderSchedule::FILE_NAME).problems) {
                 // SaveProblem::ToString puts the file name in front itself, so a leading one is
                 // cut off here; otherwise it would be printed twice. rfind with position 0
                 // matches only at the very start.
                 problems.push_back(problem.rfind(prefix, 0) == 0 ? problem.substr(prefix.size()) : problem);
             }
             return problems;
         }},
    };
    return CHECKS;
}

// The preference keys the game reads, with their types: money halves, progress, the fish flags,
// gold mode, the rate prompt, the sound switches and the ads' consent counters are ints.
std::optional<Check> PreferenceCheck(const std::string& key) {
    // regex_match needs the whole key to fit: "fc12" is a flag, "fc" and "fc12x" are not.
    static const std::regex FISH_FLAG("f[cr][0-9]+");
    static const char* const INT_KEYS[] = {
        "mainResource1", "mainResource2", LEVEL, BEST_LEVEL, WAVE, IS_GOLD,
        "rate_first", "rate_second", "rate_done", "Music", "Sound", "consent", "rate_count"};
    if (key == GOLD_TIME) {
        return Check([](const nlohmann::json& v) -> std::optional<std::string> {
            if (JsonNumberAsFloat(v, FloatSource::FLOAT_ONLY)) return std::nullopt;
            return Expected("a float (written with a decimal point)", v);
        });
    }
    // The level keys and WAVE are also in INT_KEYS, so their range checks must come before that
    // lookup, which would accept negative numbers.
    if (key == LEVEL || key == BEST_LEVEL) return IntFrom(0, save_limits::MAX_LEVEL_NUMBER);
    if (key == WAVE) return Check(IsCount);
    if (std::find(std::begin(INT_KEYS), std::end(INT_KEYS), key) != std::end(INT_KEYS) ||
        std::regex_match(key, FISH_FLAG)) {
        return Check(IsInt);
    }
    // No result means the key is not one of the game's own; CheckSaveFile then falls back to
    // IsPreferenceValue.
    return std::nullopt;
}

// For keys the game does not know: a text is held to the name limit, and an integer must fit an
// int.
std::optional<std::string> IsPreferenceValue(const nlohmann::json& v) {
    if (v.is_string()) return IsName(v.get<std::string>());
    if (JsonIntegerAs<int>(v) || JsonNumberAsFloat(v, FloatSource::FLOAT_ONLY)) return std::nullopt;
    return Expected("an int, a float or a string", v);
}

// The two money halves together must spell an amount: finite and not negative.
std::optional<SaveProblem> CheckMoney(const nlohmann::json& prefs) {
    const auto low = prefs.find(PlayerState::MAIN_RESOURCE_LOW_NAME);
    const auto high = prefs.find(PlayerState::MAIN_RESOURCE_HI_NAME);
    if (low == prefs.end() && high == prefs.end()) return std::nullopt;
    // A scratch store lets PlayerState::LoadDouble join the halves itself, so the check judges the
    // same amount that function yields. When only one half is present, the other is left unset in
    // the store.
    InMemoryPreferenceStore halves;
    for (const auto& half : {low, high}) {
        // Must come before the dereference below, since a missing half is the end iterator.
        if (half == prefs.end()) continue;
        const auto n = JsonIntegerAs<int>(*half);
        if (!n) return std::nullopt;  // the key's own check names the type
        halves.SetInt(half.key(), *n);
    }
    const double money = PlayerState::LoadDouble(halves, PlayerState::MAIN_RESOURCE_LOW_NAME,
                                                 PlayerState::MAIN_RESOURCE_HI_NAME);
    if (std::isfinite(money) && money >= 0) return std::nullopt;
    return SaveProblem{PREFERENCES_FILE, PlayerState::MAIN_RESOURCE_HI_NAME,
                       fmt::format("the money halves spell {}, not an amount of 0 or more", money)};
}

}  // namespace

// An empty key marks a fault of the whole file, giving "prefs.json: rule" instead of "prefs.json:
// key "Music": rule".
std::string SaveProblem::ToString() const {
    if (key.empty()) return fmt::format("{}: {}", file, rule);
    return fmt::format("{}: key \"{}\": {}", file, key, rule);
}

const std::vector<std::string>& SaveFileNames() {
    // Built once from the two tables, so the list cannot drift from the checks; the preferences
    // have no table entry and are added by hand at the end.
    static const std::vector<std::string> NAMES = [] {
        std::vector<std::string> names;
        for (const auto& [name, keys] : SaveStoreKeys()) names.push_back(name);
        for (const auto& [name, check] : WholeFileChecks()) names.push_back(name);
        names.push_back(PREFERENCES_FILE);
        return names;
    }();
    return NAMES;
}

bool IsRestoredFile(const std::string& name) {
    // A name that is no save file at all also gives true, so pass only names that
    // CheckSaveFileName accepts.
    return WholeFileChecks().count(name) == 0;
}

std::vector<SaveProblem> CheckSaveFileName(const std::string& name) {
    const auto& names = SaveFileNames();
    if (std::find(names.begin(), names.end(), name) != names.end()) return {};
    // Known names have already returned, so both remaining paths refuse and differ only in the
    // message. The empty test must stand before front(), which is undefined on an empty string.
    if (name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos ||
        name.empty() || name.front() == '.') {
        return {{name, "", "refused: a save file name must be a plain name inside the data folder"}};
    }
    return {{name, "", fmt::format("not a file of the save (known files: {})", fmt::join(names, ", "))}};
}

std::vector<SaveProblem> CheckSaveFile(const std::string& name, const nlohmann::json& object) {
    // Nothing below runs for an unknown name, which is why the later at(name) cannot throw.
    std::vector<SaveProblem> problems = CheckSaveFileName(name);
    if (!problems.empty()) return problems;
    if (!object.is_object()) {
        return {{name, "", "expected a JSON object of keys, found " + DescribeJsonValue(object)}};
    }
    if (const auto whole = WholeFileChecks().find(name); whole != WholeFileChecks().end()) {
        for (std::string& rule : whole->second(object)) problems.push_back({name, "", std::move(rule)});
        return problems;
    }
    const bool preferences = name == PREFERENCES_FILE;
    // Goes through the keys present, so a missing key is no problem and an empty object passes;
    // faults are collected rather than stopping at the first.
    for (const auto& [key, value] : object.items()) {
        std::optional<Check> check;
        if (preferences) {
            check = PreferenceCheck(key);
            if (!check) check = Check(IsPreferenceValue);
        } else {
            const auto& keys = SaveStoreKeys().at(name);
            if (const auto found = keys.find(key); found != keys.end()) check = found->second;
        }
        // Tested first so that a huge key is never quoted whole. The cut at 40 bytes can split a
        // multi-byte character, hence ToValidUtf8. The value under such a key is not checked.
        if (key.size() > save_limits::MAX_NAME_BYTES) {
            problems.push_back({name, ToValidUtf8(key.substr(0, 40)) + "…", *IsName(key)});
        } else if (!check) {
            problems.push_back({name, key, "not a key of this file"});
        } else if (auto rule = (*check)(value)) {
            problems.push_back({name, key, *rule});
        }
    }
    // Needs both halves at once, so it runs after the loop; a half of the wrong type is already
    // listed there and CheckMoney stays silent about it.
    if (preferences) {
        if (auto money = CheckMoney(object)) problems.push_back(*money);
    }
    return problems;
}

}  // namespace ruvi
