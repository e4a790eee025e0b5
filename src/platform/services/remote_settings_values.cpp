/*
 * Answers typed lookups over one JSON object held in memory. Each getter finds the key, tries a
 * checked conversion and falls back to the caller's default; a failed conversion also passes
 * through WarnOnce, which remembers the key.
 */
#include "platform/services/remote_settings_values.h"

#include <spdlog/spdlog.h>

#include <cassert>

#include "platform/stores/json_numbers.h"

namespace ruvi {

RemoteSettingsValues::RemoteSettingsValues(std::string source, nlohmann::json values)
    : source_(std::move(source)), values_(std::move(values)) {
    assert(values_.is_object());
}

int RemoteSettingsValues::GetInt(const std::string& key, int defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    // The converted value is tested for presence, so a stored 0 is returned rather than the
    // default.
    if (auto value = JsonIntegerAs<int>(*found)) return *value;
    WarnOnce(key, "an integer within int range", *found);
    return defaultValue;
}

float RemoteSettingsValues::GetFloat(const std::string& key, float defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    if (auto value = JsonNumberAsFloat(*found, FloatSource::ANY_NUMBER)) return *value;
    WarnOnce(key, "a number within float range", *found);
    return defaultValue;
}

void RemoteSettingsValues::WarnOnce(const std::string& key, const char* expected,
                                    const nlohmann::json& found) const {
    // The set is shared by both getters, so a key warned about as an integer stays silent when
    // read as a float.
    if (!warnedKeys_.insert(key).second) return;
    spdlog::warn("remote setting \"{}\" in {}: expected {}, found {}; the default is used", key,
                 source_, expected, DescribeJsonValue(found));
}

}  // namespace ruvi
