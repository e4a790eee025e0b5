#pragma once

#include <filesystem>

#include "platform/stores/json_preference_store.h"
#include "platform/stores/store_folder.h"

namespace ruvi {

// The preference store on disk: "prefs.json" of a StoreFolder, one JSON object of key → value.
// Reads the file when constructed; Flush hands it to the folder when something changed, which
// writes it at once or with the commit under way. An unreadable file gives defaults and is kept
// aside; a failed write is kept in memory and retried (see StoreFolder).
class FilePreferenceStore final : public JsonPreferenceStore {
public:
    static constexpr const char* FILE_NAME = "prefs.json";

    // `folder` must outlive the store.
    explicit FilePreferenceStore(StoreFolder& folder);

    // Never throws: a write that fails is the folder's to retry and report.
    void Flush() override;

    std::filesystem::path Path() const { return folder_.Path() / FILE_NAME; }

protected:
    void OnWrongType(const std::string& key, const std::string& what) const override;

private:
    StoreFolder& folder_;
};

}  // namespace ruvi
