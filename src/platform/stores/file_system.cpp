/*
 * Passes each call to the operating system and folds a failure into the result as -errno. It
 * neither retries nor loops, so callers deal with interrupted calls and short reads or writes
 * themselves.
 */
#include "platform/stores/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ruvi {
namespace {

// Must run directly on the result of the system call, before anything else can change errno.
int Result(int value) {
    return value < 0 ? -errno : value;
}

class PosixFileSystem final : public IFileSystem {
public:
    int Open(const std::filesystem::path& path, int flags, mode_t mode) override {
        return Result(::open(path.c_str(), flags, mode));
    }
    ssize_t Write(int fd, const char* data, std::size_t size) override {
        // Does not use Result, whose int could not hold every ssize_t count.
        const ssize_t written = ::write(fd, data, size);
        return written < 0 ? -errno : written;
    }
    ssize_t Read(int fd, char* data, std::size_t size) override {
        const ssize_t got = ::read(fd, data, size);
        return got < 0 ? -errno : got;
    }
    int Fsync(int fd) override { return Result(::fsync(fd)); }
    int Close(int fd) override { return Result(::close(fd)); }
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return Result(::rename(from.c_str(), to.c_str()));
    }
    int Unlink(const std::filesystem::path& path) override { return Result(::unlink(path.c_str())); }
    int List(const std::filesystem::path& folder, std::vector<std::string>& names) override {
        DIR* dir = ::opendir(folder.c_str());
        // On this failure `names` keeps its old content; it is cleared only once the folder is
        // open.
        if (dir == nullptr) return -errno;
        names.clear();
        while (const dirent* entry = ::readdir(dir)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
                names.emplace_back(entry->d_name);
            }
        }
        ::closedir(dir);
        return 0;
    }
};

}  // namespace

IFileSystem& RealFileSystem() {
    // Built on the first call and shared by all callers, so the reference stays valid until the
    // program exits.
    static PosixFileSystem real;
    return real;
}

}  // namespace ruvi
