/*
 * Reads the ad settings key by key, so one bad value costs only its own default. The single loop
 * handles the one boolean itself and finds the numbers through a table that ties a JSON name to a
 * struct field. Messages gather in the result and are logged together at the end.
 */
#include "platform/services/local_ad_settings.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <array>
#include <cassert>
#include <system_error>

#include "platform/stores/json_numbers.h"
#include "platform/stores/json_object_file.h"
#include "platform/stores/outside_ranges.h"

namespace ruvi {
namespace {

// Ties a JSON key to the float member it fills. A new float setting needs a row in KEYS and a
// range of the same name under FILE_NAME.
struct Key {
    const char* name;
    float LocalAdSettings::*field;
};

constexpr std::array<Key, 4> KEYS{{
    {"fillRate", &LocalAdSettings::fillRate},
    {"latencySeconds", &LocalAdSettings::latencySeconds},
    {"showFailChance", &LocalAdSettings::showFailChance},
    {"videoSeconds", &LocalAdSettings::videoSeconds},
}};

}  // namespace

LocalAdSettingsFile LoadLocalAdSettings(const std::filesystem::path& file) {
    LocalAdSettingsFile result;
    const std::string name = file.string();
    JsonObjectFile read;
    try {
        read = ReadJsonObjectFile(file);
    } catch (const std::system_error& e) {
        result.problems.push_back(fmt::format("ad settings '{}': {}; every setting uses its default", name, e.what()));
    }
    if (read.state == JsonObjectFile::State::BROKEN) {
        result.problems.push_back(
            fmt::format("ad settings '{}' at /: {}; every setting uses its default", name, read.problem));
    }
    for (const auto& [key, value] : read.object.items()) {
        // Handled before the table lookup because a bool field does not fit the float pointer in
        // Key; a 1 or the text "true" is refused.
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
        const OutsideRange* range = FindOutsideRange(LocalAdSettingsFile::FILE_NAME, key);
        assert(range != nullptr && "every number of the ad settings has a range in the outside ranges");
        const auto number = JsonNumberAsFloat(value, FloatSource::ANY_NUMBER);
        if (!number || !range->Holds(*number)) {
            result.problems.push_back(
                fmt::format("ad settings '{}' at /{}: must be a number {}, found {}; the "
                            "default is used",
                            name, key, range->Text(), DescribeJsonValue(value)));
            continue;
        }
        // For "fillRate": 0.5 within its range, known->field is &LocalAdSettings::fillRate, so
        // this sets settings.fillRate to 0.5.
        result.settings.*(known->field) = *number;
    }
    for (const std::string& problem : result.problems) spdlog::warn("{}", problem);
    return result;
}

}  // namespace ruvi
