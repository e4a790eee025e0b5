#pragma once

#include <filesystem>

#include "platform/stores/save_store.h"
#include "platform/stores/store_folder.h"

namespace ruvi {

// The save store on disk: one JSON object per named file of a StoreFolder
// ("quests.json" → {"questsSolved": 3, …}). Each Set puts its whole file on disk when the folder
// writes (at once, or paced), or at the end of the commit it is part of; a commit also takes in
// the preference store of the same folder. Unreadable files give defaults and are kept aside; failed writes are kept in
// memory and retried (see StoreFolder).
class FileSaveStore final : public ISaveStore {
public:
    // `folder` must outlive the store.
    explicit FileSaveStore(StoreFolder& folder) : folder_(folder) {}

    std::optional<nlohmann::json> Get(const std::string& file, const std::string& key) override;
    void SetValues(const std::string& file, nlohmann::json values) override;
    void BeginCommit() override { folder_.BeginCommit(); }
    void EndCommit() override { folder_.EndCommit(); }
    void MustReachDisk() override { folder_.MustReachDisk(); }
    bool IsSaved(const std::string& file) override { return folder_.IsSaved(file); }

    const std::filesystem::path& Folder() const { return folder_.Path(); }
    // The whole object of `file` as the store sees it ({} when absent or unreadable).
    const nlohmann::json& FileObject(const std::string& file);

protected:
    void ReportWrongType(const std::string& file, const std::string& key, const std::string& what) override;

private:
    StoreFolder& folder_;
};

}  // namespace ruvi
