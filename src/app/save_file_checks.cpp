#include "app/save_file_checks.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <regex>

#include "platform/services/utc_time.h"
#include "platform/stores/json_numbers.h"
#include "state/save_json.h"
#include "state/save_keys.h"

namespace ruvi {

namespace {

using namespace save_keys;
using Check = std::function<std::optional<std::string>(const nlohmann::json&)>;

std::optional<std::string> Expected(const char* what, const nlohmann::json& value) {
    return fmt::format("expected {}, found {}", what, DescribeJsonValue(value));
}

std::optional<std::string> IsInt(const nlohmann::json& v) {
    if (JsonIntegerAs<int>(v)) return std::nullopt;
    return Expected("an integer in int range", v);
}

std::optional<std::string> IsNumber(const nlohmann::json& v) {
    if (JsonNumberAsDouble(v)) return std::nullopt;
    return Expected("a number", v);
}

std::optional<std::string> IsBool(const nlohmann::json& v) {
    if (v.is_boolean()) return std::nullopt;
    return Expected("true or false", v);
}

std::optional<std::string> IsStringList(const nlohmann::json& v) {
    if (!v.is_array()) return Expected("an array of strings", v);
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_string()) return fmt::format("[{}]: {}", i, *Expected("a string", v[i]));
    }
    return std::nullopt;
}

// The record reads of the game itself: whatever they refuse, the import refuses.
template <typename T>
std::optional<std::string> Reads(const nlohmann::json& v) {
    try {
        (void)v.get<T>();
        return std::nullopt;
    } catch (const nlohmann::json::exception& e) {
        return JsonProblemText(e);
    }
}

const std::map<std::string, std::map<std::string, Check>>& SaveStoreKeys() {
    static const std::map<std::string, std::map<std::string, Check>> KEYS = {
        {PEARL_FILE, {{PEARL_RESOURCE, IsInt}}},
        {QUESTS_FILE, {{QUESTS_SOLVED, IsInt}, {QUESTS_CLAIMED, IsInt}, {QUEST_PROGRESS, IsNumber}}},
        {EXP_FILE, {{EXP, IsInt}, {EXP_NEXT, IsInt}}},
        {ROULETTE_FILE, {{FREE_SPINS, IsInt}, {JACKPOT, IsInt}}},
        {RATE_FILE, {{IS_RATE, IsBool}}},
        {FACEBOOK_FILE, {{IS_FACEBOOK_CONNECTED, IsBool}, {FACEBOOK_FRIENDS, IsStringList}}},
        {UPGRADES_FILE, {{UPGRADES, Reads<SavedLevels>}}},
        {MEMBERS_FILE, {{MEMBERS, Reads<SavedLevels>}}},
        {ITEMS_FILE, {{ITEMS, Reads<SavedItems>}, {SLOTS, Reads<SavedIds>}}},
        {DAILY_FILE,
         {{DAILY_DAYS, IsInt}, {DAY_CHECK_TIME, Reads<UtcTime>}, {DAY, IsInt}, {DAILY_REWARD, IsBool}}},
        {CHESTS_FILE, {{CHESTS, Reads<SavedChests>}}},
        {TUTORIAL_FILE, {{TUTORIALS, Reads<TutorialState>}}},
    };
    return KEYS;
}

// The preference keys the game reads, with their types: money halves, progress, the fish flags,
// gold mode, the rate prompt, the sound switches and the ads' consent counters are ints.
std::optional<Check> PreferenceCheck(const std::string& key) {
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
    if (std::find(std::begin(INT_KEYS), std::end(INT_KEYS), key) != std::end(INT_KEYS) ||
        std::regex_match(key, FISH_FLAG)) {
        return Check(IsInt);
    }
    return std::nullopt;
}

std::optional<std::string> IsPreferenceValue(const nlohmann::json& v) {
    if (JsonIntegerAs<int>(v) || JsonNumberAsFloat(v, FloatSource::FLOAT_ONLY) || v.is_string()) {
        return std::nullopt;
    }
    return Expected("an int, a float or a string", v);
}

}  // namespace

std::string SaveProblem::ToString() const {
    if (key.empty()) return fmt::format("{}: {}", file, rule);
    return fmt::format("{}: key \"{}\": {}", file, key, rule);
}

const std::vector<std::string>& SaveFileNames() {
    static const std::vector<std::string> NAMES = [] {
        std::vector<std::string> names;
        for (const auto& [name, keys] : SaveStoreKeys()) names.push_back(name);
        names.push_back(PREFERENCES_FILE);
        return names;
    }();
    return NAMES;
}

std::vector<SaveProblem> CheckSaveFileName(const std::string& name) {
    const auto& names = SaveFileNames();
    if (std::find(names.begin(), names.end(), name) != names.end()) return {};
    if (name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos ||
        name.empty() || name.front() == '.') {
        return {{name, "", "refused: a save file name must be a plain name inside the data folder"}};
    }
    return {{name, "", fmt::format("not a file of the save (known files: {})", fmt::join(names, ", "))}};
}

std::vector<SaveProblem> CheckSaveFile(const std::string& name, const nlohmann::json& object) {
    std::vector<SaveProblem> problems = CheckSaveFileName(name);
    if (!problems.empty()) return problems;
    if (!object.is_object()) {
        return {{name, "", "expected a JSON object of keys, found " + DescribeJsonValue(object)}};
    }
    const bool preferences = name == PREFERENCES_FILE;
    for (const auto& [key, value] : object.items()) {
        std::optional<Check> check;
        if (preferences) {
            check = PreferenceCheck(key);
            if (!check) check = Check(IsPreferenceValue);
        } else {
            const auto& keys = SaveStoreKeys().at(name);
            if (const auto found = keys.find(key); found != keys.end()) check = found->second;
        }
        if (!check) {
            problems.push_back({name, key, "not a key of this file"});
        } else if (auto rule = (*check)(value)) {
            problems.push_back({name, key, *rule});
        }
    }
    return problems;
}

}  // namespace ruvi
