/*
 * Connects the JSON preference values to one file of a StoreFolder: loaded at construction, handed
 * over whole on Flush, and only when something changed.
 */
#include "platform/stores/file_preference_store.h"

namespace ruvi {

FilePreferenceStore::FilePreferenceStore(StoreFolder& folder)
    : JsonPreferenceStore(folder.Object(FILE_NAME)), folder_(folder) {}

void FilePreferenceStore::Flush() {
    if (!IsDirty()) return;
    folder_.Write(FILE_NAME, Values());
    MarkFlushed();
}

void FilePreferenceStore::OnWrongType(const std::string& key, const std::string& what) const {
    folder_.ReportWrongType(FILE_NAME, key, what);
}

}  // namespace ruvi
