#pragma once

#include <filesystem>
#include <map>

#include "platform/services/clock.h"
#include "platform/stores/save_store.h"
#include "platform/stores/store_file.h"

namespace ruvi {

// The save store on disk: one JSON object per named file in the data folder
// ("quests.json" → {"questsSolved": 3, …}). Each Set rewrites its whole file atomically before
// returning. Unreadable files give defaults and are kept aside (see StoreFile).
class FileSaveStore final : public ISaveStore {
public:
    // `folder` must exist. Files kept aside are stamped with the real UTC time.
    explicit FileSaveStore(std::filesystem::path folder);
    // Same, stamped with `clock`, which must outlive the store.
    FileSaveStore(std::filesystem::path folder, const IClock& clock);

    std::optional<nlohmann::json> Get(const std::string& file, const std::string& key) override;
    void SetValues(const std::string& file, nlohmann::json values) override;

    const std::filesystem::path& Folder() const { return folder_; }
    // The whole object of `file` as the store sees it ({} when absent or unreadable).
    const nlohmann::json& FileObject(const std::string& file);

protected:
    void ReportWrongType(const std::string& file, const std::string& key,
                         const std::string& what) override;

private:
    StoreFile& FileFor(const std::string& file);

    std::filesystem::path folder_;
    const IClock& clock_;
    std::map<std::string, StoreFile> files_;
};

}  // namespace ruvi
