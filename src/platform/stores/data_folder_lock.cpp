/*
 * Takes an exclusive flock on a file in the folder without waiting, and holds it while the
 * descriptor stays open. The process id is written only once the lock is held, so a refused game
 * can read it for its message.
 */
#include "platform/stores/data_folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace ruvi {
namespace {

std::string HolderOf(int fd) {
    char buffer[32] = {};
    const ssize_t got = ::pread(fd, buffer, sizeof buffer - 1, 0);
    std::string pid(buffer, got > 0 ? static_cast<std::size_t>(got) : 0);
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    return pid.empty() ? "" : fmt::format(" (process {})", pid);
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FILE_NAME;
    // No O_TRUNC, since opening comes before locking and would wipe the holder's id. O_CLOEXEC
    // keeps programs started later from holding on to the lock.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        throw std::runtime_error(fmt::format("{}: cannot be opened: {}", file.string(), std::strerror(errno)));
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        // Kept before pread and close can change errno; the descriptor is closed by hand because a
        // throwing constructor runs no destructor.
        const int error = errno;
        const std::string holder = HolderOf(fd_);
        ::close(fd_);
        fd_ = -1;
        if (error == EWOULDBLOCK) {
            throw DataFolderInUse(fmt::format("another game is already playing on the save in {}{}; close it first",
                                                 folder.string(), holder));
        }
        throw std::runtime_error(fmt::format("{}: cannot be locked: {}", file.string(), std::strerror(error)));
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Without the truncation, "678" written over "12345" would leave a stray 5 behind.
    if (::ftruncate(fd_, 0) != 0 || ::pwrite(fd_, pid.data(), pid.size(), 0) < 0) {
        // The lock holds without the process id; only the message loses it.
    }
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace ruvi
