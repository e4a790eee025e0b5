#pragma once

#include <string>

namespace ruvi {

// Operator-tunable numbers by key. The caller writes the default at the point of use; a key the
// service does not hold, or holds with another type, answers with that default.
class IRemoteSettings {
public:
    virtual ~IRemoteSettings() = default;
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
};

}  // namespace ruvi
