/*
 * Answers number lookups from one JSON object, letting a value through only after a type
 * conversion and a range check. The constructor walks the object once to mark unknown keys; GetInt
 * and GetFloat then both go through Read, differing in converter and message wording. Both paths
 * record their warnings in warnedKeys_, which is mutable so that const reads can add to it.
 */
#include "platform/services/remote_settings_values.h"

#include <spdlog/spdlog.h>

#include <cassert>
#include <optional>

#include "platform/stores/json_numbers.h"
#include "platform/stores/outside_ranges.h"

namespace ruvi {

namespace {

// The asserts vanish when NDEBUG is defined; a key without a range then comes back as null, and
// Read skips the range check for it.
const OutsideRange* RangeOf(const std::string& key, [[maybe_unused]] double defaultValue) {
    const OutsideRange* range = FindOutsideRange(RemoteSettingsValues::FILE_NAME, key);
    assert(range != nullptr && "every remote setting the game reads has a range in the outside ranges");
    assert((range == nullptr || range->Holds(defaultValue)) && "a setting's default lies in its range");
    return range;
}

}  // namespace

RemoteSettingsValues::RemoteSettingsValues(std::string source, nlohmann::json values)
    : source_(std::move(source)), values_(std::move(values)) {
    assert(values_.is_object());
    for (const auto& [key, value] : values_.items()) {
        if (FindOutsideRange(FILE_NAME, key) == nullptr) {
            warnedKeys_.insert(key);
            spdlog::warn("remote setting \"{}\" in {}: not a setting of the game; it is ignored", key, source_);
        }
    }
}

template <typename T, typename Convert>
T RemoteSettingsValues::Read(const std::string& key, T defaultValue, Convert convert, const char* type,
                             const char* kind) const {
    const OutsideRange* range = RangeOf(key, defaultValue);
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    // An empty result means the wrong type, kept apart from an out-of-range value so the warning
    // names the rule that was broken.
    const std::optional<T> value = convert(*found);
    if (!value) {
        WarnOnce(key, std::string("expected ") + type, *found);
        return defaultValue;
    }
    if (range != nullptr && !range->Holds(*value)) {
        WarnOnce(key, std::string("expected ") + kind + " " + range->Text(), *found);
        return defaultValue;
    }
    return *value;
}

int RemoteSettingsValues::GetInt(const std::string& key, int defaultValue) const {
    return Read(key, defaultValue, JsonIntegerAs<int>, "an integer within int range", "a whole number");
}

float RemoteSettingsValues::GetFloat(const std::string& key, float defaultValue) const {
    return Read(
        key, defaultValue, [](const nlohmann::json& v) { return JsonNumberAsFloat(v, FloatSource::ANY_NUMBER); },
        "a number within float range", "a number");
}

void RemoteSettingsValues::WarnOnce(const std::string& key, const std::string& rule,
                                    const nlohmann::json& found) const {
    // insert reports false for a key already present, so a key misread by both GetInt and GetFloat
    // is logged for the first read alone.
    if (!warnedKeys_.insert(key).second) return;
    spdlog::warn("remote setting \"{}\" in {}: {}, found {}; the default is used", key, source_, rule,
                 DescribeJsonValue(found));
}

}  // namespace ruvi
