#pragma once

#include <filesystem>

#include "platform/services/clock.h"
#include "platform/stores/json_preference_store.h"
#include "platform/stores/store_file.h"

namespace ruvi {

// The preference store on disk: "prefs.json" in the data folder, one JSON object of key → value.
// Reads the file when constructed; Flush writes it atomically when something changed. An
// unreadable file gives defaults and is kept aside (see StoreFile).
class FilePreferenceStore final : public JsonPreferenceStore {
public:
    static constexpr const char* FILE_NAME = "prefs.json";

    // `folder` must exist. Files kept aside are stamped with the real UTC time.
    explicit FilePreferenceStore(const std::filesystem::path& folder);
    // Same, stamped with `clock`, which must outlive the store.
    FilePreferenceStore(const std::filesystem::path& folder, const IClock& clock);

    // Writes when dirty; on failure it throws and stays dirty, so a later Flush retries.
    void Flush() override;

    const std::filesystem::path& Path() const { return file_.Path(); }

protected:
    void OnWrongType(const std::string& key, const std::string& what) const override;

private:
    explicit FilePreferenceStore(StoreFile file);

    // Mutable: reporting a wrong type from a getter may keep a copy of the file aside.
    mutable StoreFile file_;
};

}  // namespace ruvi
