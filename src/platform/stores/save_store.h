#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace ruvi {

// Typed values by key inside named JSON files ("quests.json" …). Values travel as JSON; the
// typed Load/Save helpers below convert with nlohmann's to_json/from_json.
class ISaveStore {
public:
    virtual ~ISaveStore() = default;
    // The value under `key` in `file`, or nothing when the file or key is absent.
    virtual std::optional<nlohmann::json> Get(const std::string& file, const std::string& key) = 0;
    // Writes the value and puts the file on disk before returning.
    virtual void Set(const std::string& file, const std::string& key, nlohmann::json value) = 0;

    // The value converted to T; `defaultValue` when absent or of the wrong type (the store logs
    // the mismatch, naming file and key).
    template <typename T>
    T Load(const std::string& file, const std::string& key, T defaultValue) {
        auto value = Get(file, key);
        if (!value) return defaultValue;
        try {
            return value->template get<T>();
        } catch (const nlohmann::json::exception& e) {
            ReportWrongType(file, key, e.what());
            return defaultValue;
        }
    }

    template <typename T>
    void Save(const std::string& file, const std::string& key, const T& value) {
        Set(file, key, nlohmann::json(value));
    }

protected:
    virtual void ReportWrongType(const std::string& file, const std::string& key,
                                 const std::string& what) = 0;
};

}  // namespace ruvi
