#pragma once

#include <string>

namespace ruvi {

// The engine's small key/value store of ints, floats and strings ("prefs.json"). Writes are kept
// in memory until Flush; the frame loop flushes at the end of any frame that changed it.
class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // True when a Set happened since the last Flush.
    virtual bool IsDirty() const = 0;
    // Puts every pending write on disk.
    virtual void Flush() = 0;
};

}  // namespace ruvi
