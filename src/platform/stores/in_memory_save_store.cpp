/*
 * Keeps save files as JSON objects in a map and records what was done to them. Planting and saving
 * both check the file name and keep each entry an object. Sets made between BeginCommit and
 * EndCommit also gather their file names, which become one entry of the commit list.
 */
#include "platform/stores/in_memory_save_store.h"

#include <cassert>
#include <stdexcept>

#include <spdlog/spdlog.h>

#include "platform/stores/store_file_name.h"

namespace ruvi {

InMemorySaveStore::InMemorySaveStore(std::map<std::string, nlohmann::json> files) {
    for (auto& [file, object] : files) SetFileJson(file, std::move(object));
}

std::optional<nlohmann::json> InMemorySaveStore::Get(const std::string& file,
                                                     const std::string& key) {
    CheckStoreFileName(file);
    const nlohmann::json& object = FileJson(file);
    // FileJson answers null for an unknown file, so an absent file and an absent key look the same
    // to the caller.
    if (!object.is_object()) return std::nullopt;
    const auto found = object.find(key);
    if (found == object.end()) return std::nullopt;
    return *found;
}

void InMemorySaveStore::SetValues(const std::string& file, nlohmann::json values) {
    assert(values.is_object());
    CheckStoreFileName(file);
    auto& object = files_.try_emplace(file, nlohmann::json::object()).first->second;
    for (auto& [key, value] : values.items()) object[key] = std::move(value);
    ++setCount_;
    // A set, so a file written twice in one commit is listed once.
    if (commitDepth_ > 0) committing_.insert(file);
}

void InMemorySaveStore::EndCommit() {
    assert(commitDepth_ > 0);
    // Only the outermost end records: after two begins, the first end takes the depth from 2 to 1
    // and returns, the second reaches 0. A commit without writes still adds an empty set.
    if (--commitDepth_ > 0) return;
    commits_.push_back(std::move(committing_));
    committing_.clear();
}

const nlohmann::json& InMemorySaveStore::FileJson(const std::string& file) const {
    // Static because the function returns a reference, which must outlive the call.
    static const nlohmann::json NONE;
    const auto found = files_.find(file);
    return found == files_.end() ? NONE : found->second;
}

void InMemorySaveStore::SetFileJson(const std::string& file, nlohmann::json object) {
    CheckStoreFileName(file);
    if (!object.is_object()) {
        throw std::invalid_argument("an in-memory save file must be a JSON object: " + file);
    }
    files_[file] = std::move(object);
}

void InMemorySaveStore::ReportWrongType(const std::string& file, const std::string& key,
                                        const std::string& what) {
    spdlog::warn("in-memory save '{}', key \"{}\": {}. The default is used", file, key, what);
    wrongTypes_.push_back({file, key, what});
}

}  // namespace ruvi
