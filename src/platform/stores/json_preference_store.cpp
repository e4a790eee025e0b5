/*
 * Answers typed reads and writes from one in-memory JSON object. Reads go through Read, which
 * pairs a key lookup with a converter for the type; sets go through Write, which leaves the store
 * dirty until the derived class calls MarkFlushed. No lock guards this state, and even the const
 * getters may change reportedKeys_, so use from several threads needs ordering from outside.
 */
#include "platform/stores/json_preference_store.h"

#include <cassert>
#include <cmath>

#include "platform/stores/json_numbers.h"

namespace ruvi {

JsonPreferenceStore::JsonPreferenceStore(nlohmann::json values) : values_(std::move(values)) {
    assert(values_.is_object());
}

template <typename T, typename Convert>
T JsonPreferenceStore::Read(const std::string& key, T defaultValue, const char* expected,
                            Convert convert) const {
    const auto found = values_.find(key);
    // An absent key is no mismatch: it answers the default without a report.
    if (found == values_.end()) return defaultValue;
    if (std::optional<T> value = convert(*found)) return *value;
    // The insert succeeds only for a key not reported yet, so a getter called every frame reports
    // once.
    if (reportedKeys_.insert(key).second) {
        OnWrongType(key,
                    std::string("expected ") + expected + ", found " + DescribeJsonValue(*found));
    }
    return defaultValue;
}

bool JsonPreferenceStore::HasKey(const std::string& key) const {
    return values_.contains(key);
}

int JsonPreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    return Read(key, defaultValue, "an int",
                [](const nlohmann::json& v) { return JsonIntegerAs<int>(v); });
}

float JsonPreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    return Read(key, defaultValue, "a float", [](const nlohmann::json& v) {
        return JsonNumberAsFloat(v, FloatSource::FLOAT_ONLY);
    });
}

std::string JsonPreferenceStore::GetString(const std::string& key,
                                           const std::string& defaultValue) const {
    return Read(key, defaultValue, "a string", [](const nlohmann::json& v) {
        return v.is_string() ? std::optional(v.get<std::string>()) : std::nullopt;
    });
}

void JsonPreferenceStore::Write(const std::string& key, nlohmann::json value) {
    values_[key] = std::move(value);
    // A new value earns a new report: after SetFloat("a", 2), GetInt("a") reports even if "a" was
    // reported before.
    reportedKeys_.erase(key);
    dirty_ = true;
}

void JsonPreferenceStore::SetInt(const std::string& key, int value) {
    Write(key, value);
}

void JsonPreferenceStore::SetFloat(const std::string& key, float value) {
    assert(std::isfinite(value) && "JSON cannot hold NaN or infinity");
    // Stored as a JSON float even when whole (2.0), so it reads back as a float.
    Write(key, nlohmann::json(static_cast<double>(value)));
}

void JsonPreferenceStore::SetString(const std::string& key, const std::string& value) {
    Write(key, value);
}

}  // namespace ruvi
