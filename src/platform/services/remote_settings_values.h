#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace ruvi {

// The typing rules of remote settings over one JSON object: GetInt needs a JSON integer within
// int, GetFloat takes any JSON number within float. A value of another type answers the
// default with one warning per key (not per read) naming `source` and the key.
class RemoteSettingsValues {
public:
    explicit RemoteSettingsValues(std::string source,
                                  nlohmann::json values = nlohmann::json::object());

    int GetInt(const std::string& key, int defaultValue) const;
    float GetFloat(const std::string& key, float defaultValue) const;

    const nlohmann::json& Values() const { return values_; }
    // Keys already warned about, in key order.
    const std::set<std::string>& WarnedKeys() const { return warnedKeys_; }

private:
    void WarnOnce(const std::string& key, const char* expected, const nlohmann::json& found) const;

    std::string source_;
    nlohmann::json values_;
    mutable std::set<std::string> warnedKeys_;
};

}  // namespace ruvi
