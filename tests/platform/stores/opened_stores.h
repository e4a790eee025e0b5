#pragma once

#include <filesystem>

#include "platform/services/clock.h"
#include "platform/services/system_clock.h"
#include "platform/stores/file_preference_store.h"
#include "platform/stores/file_save_store.h"
#include "platform/stores/store_folder.h"

namespace ruvi::test {

// A store over its own view of a data folder, as one start of the game opens it; `->` reaches
// the store.
template <typename Store>
class Opened {
public:
    explicit Opened(const std::filesystem::path& path, const IClock& clock = SharedSystemClock(),
                    IFileSystem& files = RealFileSystem())
        : folder(path, clock, files), store(folder) {}
    Store* operator->() { return &store; }

    StoreFolder folder;
    Store store;
};

using OpenedSaveStore = Opened<FileSaveStore>;
using OpenedPreferences = Opened<FilePreferenceStore>;

}  // namespace ruvi::test
