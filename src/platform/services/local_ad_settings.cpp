/*
 * Reads the ad settings file key by key into a result that starts with the defaults, so a key that
 * is absent or rejected keeps its default. The numeric keys are checked against the KEYS table,
 * while consentRegion, a boolean, is handled on its own. Faults are collected as messages, logged
 * together at the end and returned with the settings.
 */
#include "platform/services/local_ad_settings.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <array>
#include <limits>
#include <system_error>

#include "platform/stores/json_numbers.h"
#include "platform/stores/json_object_file.h"

namespace ruvi {
namespace {

// One numeric setting: its JSON name, the member it fills, its range and the wording of the rule
// for messages. The member pointer lets one loop serve them all, so a new float setting needs only
// a row in KEYS.
struct Key {
    const char* name;
    float LocalAdSettings::*field;
    float min;
    float max;
    bool minIncluded;
    const char* rule;
};

// The largest finite float, so the upper check lets any finite number through but not infinity.
constexpr float NO_LIMIT = std::numeric_limits<float>::max();

const std::array<Key, 4> KEYS{{
    {"fillRate", &LocalAdSettings::fillRate, 0.0f, 1.0f, true, "a number from 0 to 1"},
    {"latencySeconds", &LocalAdSettings::latencySeconds, 0.0f, NO_LIMIT, true, "a number of seconds, 0 or more"},
    {"showFailChance", &LocalAdSettings::showFailChance, 0.0f, 1.0f, true, "a number from 0 to 1"},
    {"videoSeconds", &LocalAdSettings::videoSeconds, 0.0f, NO_LIMIT, false, "a number of seconds above 0"},
}};

}  // namespace

LocalAdSettingsFile LoadLocalAdSettings(const std::filesystem::path& file) {
    LocalAdSettingsFile result;
    const std::string name = file.string();
    JsonObjectFile read;
    try {
        read = ReadJsonObjectFile(file);
    } catch (const std::system_error& e) {
        // A system error while reading becomes a message too, so it does not reach the caller.
        result.problems.push_back(fmt::format("ad settings '{}': {}; every setting uses its default", name, e.what()));
    }
    if (read.state == JsonObjectFile::State::BROKEN) {
        result.problems.push_back(
            fmt::format("ad settings '{}' at /: {}; every setting uses its default", name, read.problem));
    }
    for (const auto& [key, value] : read.object.items()) {
        if (key == "consentRegion") {
            if (value.is_boolean()) {
                result.settings.consentRegion = value.get<bool>();
            } else {
                result.problems.push_back(
                    fmt::format("ad settings '{}' at /{}: must be true or false, found {}; the "
                                "default is used",
                                name, key, DescribeJsonValue(value)));
            }
            continue;
        }
        const Key* known = nullptr;
        for (const Key& k : KEYS) {
            if (key == k.name) known = &k;
        }
        if (known == nullptr) {
            result.problems.push_back(fmt::format("ad settings '{}' at /{}: unknown key; it is ignored", name, key));
            continue;
        }
        const auto number = JsonNumberAsFloat(value, FloatSource::ANY_NUMBER);
        // `number` is tested first because it is empty when the value gives no float. With
        // minIncluded false the minimum itself is refused: 0 is accepted for latencySeconds but
        // not for videoSeconds.
        const bool inRange =
            number && *number <= known->max && (known->minIncluded ? *number >= known->min : *number > known->min);
        if (!inRange) {
            result.problems.push_back(fmt::format("ad settings '{}' at /{}: must be {}, found {}; the default is used",
                                                  name, key, known->rule, DescribeJsonValue(value)));
            continue;
        }
        // Writes through the row's member pointer: "latencySeconds": 3 sets
        // result.settings.latencySeconds to 3.
        result.settings.*(known->field) = *number;
    }
    for (const std::string& problem : result.problems) spdlog::warn("{}", problem);
    return result;
}

}  // namespace ruvi
