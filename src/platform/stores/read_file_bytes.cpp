/*
 * Reads a whole file into a string through IFileSystem, whose failures arrive as negated errno
 * values. The overload without a file system compares the reported size with the cap first, then
 * hands over to the other, which holds every chunk to the cap again.
 */
#include "platform/stores/read_file_bytes.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <cerrno>
#include <system_error>

#include "platform/stores/input_limits.h"

namespace ruvi {

namespace {

std::string TooLarge(const std::filesystem::path& path, std::size_t maxBytes) {
    return fmt::format("'{}' is larger than its cap of {}; it is not read", path.string(),
                       input_limits::CapText(maxBytes));
}

}  // namespace

std::optional<std::string> ReadFileBytes(IFileSystem& files, const std::filesystem::path& path, std::size_t maxBytes) {
    const int fd = files.Open(path, O_RDONLY | O_CLOEXEC, 0);
    if (fd == -ENOENT) return std::nullopt;
    if (fd < 0) throw std::system_error(-fd, std::generic_category(), fmt::format("cannot open '{}'", path.string()));
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = files.Read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got == -EINTR) continue;
        if (got < 0) {
            files.Close(fd);
            throw std::system_error(static_cast<int>(-got), std::generic_category(),
                                    fmt::format("cannot read '{}'", path.string()));
        }
        // Tested before the append, so `bytes` never outgrows the cap. With a cap of 100000, reads
        // of 65536 and then 40000 would make 105536 and throw; exactly 100000 passes.
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            files.Close(fd);
            throw FileTooLargeError(TooLarge(path, maxBytes));
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    files.Close(fd);
    return bytes;
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes) {
    // Refused before a byte is read when the size says so; a pipe or device is still held to the
    // cap while it is read.
    std::error_code error;
    // An error here, as for a missing file, is passed over: the open below decides between nothing
    // and a throw.
    if (const auto size = std::filesystem::file_size(path, error); !error && size > maxBytes) {
        throw FileTooLargeError(TooLarge(path, maxBytes));
    }
    return ReadFileBytes(RealFileSystem(), path, maxBytes);
}

}  // namespace ruvi
