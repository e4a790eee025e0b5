#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "platform/stores/preference_store.h"

namespace ruvi {

// The preference rules both preference stores share, over one JSON object: ints are JSON
// integers (the whole int32 range, exact), floats are JSON floats, strings are strings. Types
// are exact: GetInt on a float, or GetFloat on an int, answers the default and reports the
// mismatch once per key.
class JsonPreferenceStore : public IPreferenceStore {
public:
    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0) const override;
    std::string GetString(const std::string& key,
                          const std::string& defaultValue = "") const override;
    void SetInt(const std::string& key, int value) override;
    // JSON has no NaN or infinity; passing one is a programmer error.
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool IsDirty() const override { return dirty_; }

    // Every value as it stands, flushed or not.
    const nlohmann::json& Values() const { return values_; }

protected:
    explicit JsonPreferenceStore(nlohmann::json values);
    void MarkFlushed() { dirty_ = false; }
    virtual void OnWrongType(const std::string& key, const std::string& what) const = 0;

private:
    template <typename T, typename Convert>
    T Read(const std::string& key, T defaultValue, const char* expected, Convert convert) const;
    void Write(const std::string& key, nlohmann::json value);

    nlohmann::json values_;
    bool dirty_ = false;
    mutable std::set<std::string> reportedKeys_;
};

}  // namespace ruvi
