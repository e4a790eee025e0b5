/*
 * Keeps preferences in memory and records flushes and type mismatches for tests to inspect.
 */
#include "platform/stores/in_memory_preference_store.h"

#include <spdlog/spdlog.h>

namespace ruvi {

// The base is initialised before flushed_, so `values` may only be moved from in the second step.
InMemoryPreferenceStore::InMemoryPreferenceStore(nlohmann::json values)
    : JsonPreferenceStore(values), flushed_(std::move(values)) {}

void InMemoryPreferenceStore::Flush() {
    ++flushCount_;
    flushed_ = Values();
    MarkFlushed();
}

void InMemoryPreferenceStore::OnWrongType(const std::string& key, const std::string& what) const {
    spdlog::warn("in-memory preference \"{}\": {}. The default is used", key, what);
    wrongTypeKeys_.push_back(key);
}

}  // namespace ruvi
