#pragma once

#include <string>
#include <vector>

#include "platform/stores/json_preference_store.h"

namespace ruvi {

// The preference store for tests: same rules as the file store, no disk. Flush keeps a copy
// of the values as "what reached the disk" and counts the calls.
class InMemoryPreferenceStore final : public JsonPreferenceStore {
public:
    // Starts with these values, e.g. {{"level", 3}, {"goldTime", 1.5}}; must be an object.
    explicit InMemoryPreferenceStore(nlohmann::json values = nlohmann::json::object());

    void Flush() override;

    // Flush calls so far, dirty or not.
    int FlushCount() const { return flushCount_; }
    // The values as of the last Flush (the initial values before any).
    const nlohmann::json& FlushedValues() const { return flushed_; }
    // Keys whose value had another type than a getter asked for, in order.
    const std::vector<std::string>& WrongTypeKeys() const { return wrongTypeKeys_; }

protected:
    void OnWrongType(const std::string& key, const std::string& what) const override;

private:
    int flushCount_ = 0;
    nlohmann::json flushed_;
    mutable std::vector<std::string> wrongTypeKeys_;
};

}  // namespace ruvi
