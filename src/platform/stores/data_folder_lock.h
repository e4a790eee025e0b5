#pragma once

#include <filesystem>
#include <stdexcept>

namespace ruvi {

// Another game holds the folder: one line saying so.
class DataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Keeps a second game off a data folder while one plays on it: an advisory lock (flock) on
// "ruvi.lock" in the folder, which the system lets go of when the holder ends, however it ends,
// so a crashed game leaves nothing stuck. The file holds the holder's process id, for the message.
class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "ruvi.lock";

    // Throws DataFolderInUse when another game holds the folder, std::runtime_error when the lock
    // cannot be taken; a second game writes nothing in the folder.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace ruvi
