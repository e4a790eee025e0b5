#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ruvi {

// The file-system calls the stores make, behind an interface so that tests can make any one of
// them fail or stop the process just before it. Each answers like the system call, with the
// error folded into the result: a negative value is -errno.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;
    virtual int Open(const std::filesystem::path& path, int flags, mode_t mode) = 0;
    virtual ssize_t Write(int fd, const char* data, std::size_t size) = 0;
    virtual ssize_t Read(int fd, char* data, std::size_t size) = 0;
    virtual int Fsync(int fd) = 0;
    virtual int Close(int fd) = 0;
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual int Unlink(const std::filesystem::path& path) = 0;
    // The names in `folder` (not "." or ".."), or -errno.
    virtual int List(const std::filesystem::path& folder, std::vector<std::string>& names) = 0;
};

// The real calls of the operating system.
IFileSystem& RealFileSystem();

}  // namespace ruvi
