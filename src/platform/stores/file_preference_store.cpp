#include "platform/stores/file_preference_store.h"

#include "platform/services/system_clock.h"

namespace ruvi {

FilePreferenceStore::FilePreferenceStore(const std::filesystem::path& folder)
    : FilePreferenceStore(folder, SharedSystemClock()) {}

FilePreferenceStore::FilePreferenceStore(const std::filesystem::path& folder, const IClock& clock)
    : FilePreferenceStore(StoreFile(folder / FILE_NAME, clock)) {}

FilePreferenceStore::FilePreferenceStore(StoreFile file)
    : JsonPreferenceStore(file.Object()), file_(std::move(file)) {}

void FilePreferenceStore::Flush() {
    if (!IsDirty()) return;
    file_.Write(Values());
    MarkFlushed();
}

void FilePreferenceStore::OnWrongType(const std::string& key, const std::string& what) const {
    file_.ReportWrongType(key, what);
}

}  // namespace ruvi
