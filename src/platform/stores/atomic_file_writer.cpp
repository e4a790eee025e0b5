#include "platform/stores/atomic_file_writer.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

namespace ruvi {
namespace {

[[noreturn]] void Fail(int error, std::string_view action, const std::filesystem::path& path) {
    throw std::system_error(error, std::generic_category(),
                            fmt::format("cannot {} '{}'", action, path.string()));
}

// An open descriptor that closes itself; Close reports the error a plain close would lose.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

void WriteAll(int fd, std::string_view contents, const std::filesystem::path& path) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail(errno, "write", path);
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Unique per process and write, so two processes never share a temporary file. A crash can
// leave one behind; it is hidden, never read, and harmless. One that carries our own pid can
// only be such a leftover (pids are reused after a reboot), so it is truncated, not refused.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    return target.parent_path() /
           fmt::format(".{}.tmp-{}-{}", target.filename().string(), ::getpid(), counter++);
}

void WriteAndSync(const std::filesystem::path& temporary, std::string_view contents) {
    Descriptor file{
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644)};
    if (file.Get() < 0) Fail(errno, "create", temporary);
    WriteAll(file.Get(), contents, temporary);
    if (::fsync(file.Get()) != 0) Fail(errno, "fsync", temporary);
    if (const int error = file.Close(); error != 0) Fail(error, "close", temporary);
}

void SyncFolder(const std::filesystem::path& folder) {
    Descriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.Get() < 0) Fail(errno, "open folder", folder);
    if (::fsync(dir.Get()) != 0) Fail(errno, "fsync folder", folder);
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& target, std::string_view contents) {
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    const std::filesystem::path temporary = TemporaryPathFor(folder / target.filename());
    try {
        WriteAndSync(temporary, contents);
        if (::rename(temporary.c_str(), target.c_str()) != 0) Fail(errno, "replace", target);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncFolder(folder);
}

}  // namespace ruvi
