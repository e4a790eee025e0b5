/*
 * Serves settings from a JSON value held in memory and counts the reads of each key. Both getters
 * count first and then leave typing and defaults to RemoteSettingsValues; Set and Remove rebuild
 * that holder from an edited copy, and the counts survive the change.
 */
#include "platform/services/in_memory_remote_settings.h"

namespace ruvi {

InMemoryRemoteSettings::InMemoryRemoteSettings(nlohmann::json values)
    : values_("in-memory settings", std::move(values)) {}

int InMemoryRemoteSettings::GetInt(const std::string& key, int defaultValue) const {
    // Counted even when the default is returned; reads_ is mutable because the getters are const.
    ++reads_[key];
    return values_.GetInt(key, defaultValue);
}

float InMemoryRemoteSettings::GetFloat(const std::string& key, float defaultValue) const {
    ++reads_[key];
    return values_.GetFloat(key, defaultValue);
}

void InMemoryRemoteSettings::Set(const std::string& key, nlohmann::json value) {
    nlohmann::json values = values_.Values();
    values[key] = std::move(value);
    values_ = RemoteSettingsValues("in-memory settings", std::move(values));
}

void InMemoryRemoteSettings::Remove(const std::string& key) {
    nlohmann::json values = values_.Values();
    values.erase(key);
    values_ = RemoteSettingsValues("in-memory settings", std::move(values));
}

int InMemoryRemoteSettings::ReadCount(const std::string& key) const {
    // A lookup with find adds no entry for a key never read.
    const auto found = reads_.find(key);
    return found == reads_.end() ? 0 : found->second;
}

}  // namespace ruvi
