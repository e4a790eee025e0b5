#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace ruvi {

// The typing rules of remote settings over one JSON object: GetInt needs a JSON integer within
// int, GetFloat takes any JSON number within float, and either within the key's range of the
// outside ranges (outside_ranges.h), which lists every key the game reads. A value of another
// type or out of its range answers the default with one warning per key (not per read) naming
// `source`, the key and the rule; a key the game does not know is warned about once.
class RemoteSettingsValues {
public:
    // The name the settings' ranges are kept under.
    static constexpr const char* FILE_NAME = "remote_settings.json";

    explicit RemoteSettingsValues(std::string source,
                                  nlohmann::json values = nlohmann::json::object());

    int GetInt(const std::string& key, int defaultValue) const;
    float GetFloat(const std::string& key, float defaultValue) const;

    const nlohmann::json& Values() const { return values_; }
    // Keys already warned about, in key order.
    const std::set<std::string>& WarnedKeys() const { return warnedKeys_; }

private:
    // The value under `key` as `convert` reads it (nothing: not of the `type` named) within the
    // key's range (a `kind` of value); else the default.
    template <typename T, typename Convert>
    T Read(const std::string& key, T defaultValue, Convert convert, const char* type, const char* kind) const;
    void WarnOnce(const std::string& key, const std::string& rule, const nlohmann::json& found) const;

    std::string source_;
    nlohmann::json values_;
    mutable std::set<std::string> warnedKeys_;
};

}  // namespace ruvi
