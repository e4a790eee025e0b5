#include "platform/stores/file_save_store.h"

#include <cassert>

#include "platform/services/system_clock.h"
#include "platform/stores/store_file_name.h"

namespace ruvi {

FileSaveStore::FileSaveStore(std::filesystem::path folder)
    : FileSaveStore(std::move(folder), SharedSystemClock()) {}

FileSaveStore::FileSaveStore(std::filesystem::path folder, const IClock& clock)
    : folder_(std::move(folder)), clock_(clock) {}

StoreFile& FileSaveStore::FileFor(const std::string& file) {
    CheckStoreFileName(file);
    auto found = files_.find(file);
    if (found == files_.end()) {
        found = files_.try_emplace(file, folder_ / file, clock_).first;
    }
    return found->second;
}

const nlohmann::json& FileSaveStore::FileObject(const std::string& file) {
    return FileFor(file).Object();
}

std::optional<nlohmann::json> FileSaveStore::Get(const std::string& file, const std::string& key) {
    const nlohmann::json& object = FileObject(file);
    const auto found = object.find(key);
    if (found == object.end()) return std::nullopt;
    return *found;
}

void FileSaveStore::SetValues(const std::string& file, nlohmann::json values) {
    assert(values.is_object());
    StoreFile& storeFile = FileFor(file);
    nlohmann::json object = storeFile.Object();
    for (auto& [key, value] : values.items()) object[key] = std::move(value);
    storeFile.Write(std::move(object));
}

void FileSaveStore::ReportWrongType(const std::string& file, const std::string& key,
                                    const std::string& what) {
    FileFor(file).ReportWrongType(key, what);
}

}  // namespace ruvi
