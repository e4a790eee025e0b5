#pragma once

#include <map>
#include <string>

#include "platform/services/remote_settings.h"
#include "platform/services/remote_settings_values.h"

namespace ruvi {

// Remote settings for tests: values set by hand (any JSON, so wrong types can be planted), with
// the same typing rules as the file, and a count of reads per key to check that the game reads
// a setting at each use.
class InMemoryRemoteSettings final : public IRemoteSettings {
public:
    // Starts with these values, e.g. {{"max_chests", 0}, {"boss_time", 12.5}}.
    explicit InMemoryRemoteSettings(nlohmann::json values = nlohmann::json::object());

    int GetInt(const std::string& key, int defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;

    // Sets or replaces one value; the next read sees it.
    void Set(const std::string& key, nlohmann::json value);
    void Remove(const std::string& key);
    // Reads of `key` so far, by either getter.
    int ReadCount(const std::string& key) const;

private:
    RemoteSettingsValues values_;
    mutable std::map<std::string, int> reads_;
};

}  // namespace ruvi
