/*
 * Reads and changes single keys of JSON files that a StoreFolder holds. Each access by file name
 * goes through FileObject, which checks the name before the folder sees it.
 */
#include "platform/stores/file_save_store.h"

#include <cassert>

#include "platform/stores/store_file_name.h"

namespace ruvi {

const nlohmann::json& FileSaveStore::FileObject(const std::string& file) {
    CheckStoreFileName(file);
    return folder_.Object(file);
}

std::optional<nlohmann::json> FileSaveStore::Get(const std::string& file, const std::string& key) {
    const nlohmann::json& object = FileObject(file);
    const auto found = object.find(key);
    if (found == object.end()) return std::nullopt;
    return *found;
}

void FileSaveStore::SetValues(const std::string& file, nlohmann::json values) {
    assert(values.is_object());
    // Works on a copy, so the folder learns of the change only through Write. Keys that are not in
    // `values` keep their old value.
    nlohmann::json object = FileObject(file);
    for (auto& [key, value] : values.items()) object[key] = std::move(value);
    folder_.Write(file, std::move(object));
}

void FileSaveStore::ReportWrongType(const std::string& file, const std::string& key, const std::string& what) {
    folder_.ReportWrongType(file, key, what);
}

}  // namespace ruvi
