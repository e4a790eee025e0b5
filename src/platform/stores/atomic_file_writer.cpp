/*
 * Replaces and removes files so that a crash leaves either the old or the new contents under the
 * target name. New contents go to a temporary file in the target's folder, are synced and closed,
 * and then renamed over the target; syncing the folder afterwards makes the rename itself durable.
 * The file system calls go through IFileSystem and report failure as a negative errno value, which
 * Fail turns into a std::system_error. Temporary names follow one pattern, so a later sweep can
 * find those an interrupted write left behind.
 */
#include "platform/stores/atomic_file_writer.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <regex>
#include <system_error>
#include <vector>

namespace ruvi {
namespace {

[[noreturn]] void Fail(int error, std::string_view action, const std::filesystem::path& path) {
    throw std::system_error(error, std::generic_category(), fmt::format("cannot {} '{}'", action, path.string()));
}

// An open descriptor that closes itself; Close reports the error a plain close would lose.
class Descriptor {
public:
    // `fd` may be the negative error of a failed open; callers test Get() before using it, and the
    // destructor skips it.
    Descriptor(IFileSystem& files, int fd) : files_(files), fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) files_.Close(fd_);
    }
    int Get() const { return fd_; }
    int Close() {
        const int result = files_.Close(fd_);
        // Forgetting the number keeps the destructor from closing it again, when it might already
        // belong to another file.
        fd_ = -1;
        return result < 0 ? -result : 0;
    }

private:
    IFileSystem& files_;
    int fd_;
};

void WriteAll(IFileSystem& files, int fd, std::string_view contents, const std::filesystem::path& path) {
    while (!contents.empty()) {
        const ssize_t written = files.Write(fd, contents.data(), contents.size());
        if (written == -EINTR) continue;
        if (written < 0) Fail(static_cast<int>(-written), "write", path);
        // A write that takes nothing and reports no error would loop for ever.
        if (written == 0) Fail(ENOSPC, "write", path);
        // A write may take fewer bytes than offered; the loop goes on with the rest.
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
}

// Unique per process and write, so two processes never share a temporary file. A crash can
// leave one behind; it is hidden, never read, and removed at the next start.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    // Staying in the target's folder keeps the rename within one file system. The form, such as
    // ".reminders.json.tmp-4242-0", must keep matching IsTemporaryFileName.
    return target.parent_path() / fmt::format(".{}.tmp-{}-{}", target.filename().string(), ::getpid(), counter++);
}

void WriteAndSync(IFileSystem& files, const std::filesystem::path& temporary, std::string_view contents) {
    // O_TRUNC empties a leftover of the same name, and O_NOFOLLOW makes the open fail if that name
    // is a symbolic link.
    Descriptor file{files, files.Open(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644)};
    if (file.Get() < 0) Fail(-file.Get(), "create", temporary);
    WriteAll(files, file.Get(), contents, temporary);
    // The data must reach the disk before the rename, or a crash could leave the target name on an
    // incomplete file.
    if (const int result = files.Fsync(file.Get()); result < 0) Fail(-result, "fsync", temporary);
    if (const int error = file.Close(); error != 0) Fail(error, "close", temporary);
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    // A bare file name has an empty parent path, which cannot be opened for the folder sync.
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

void SyncFolder(IFileSystem& files, const std::filesystem::path& folder) {
    Descriptor dir{files, files.Open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0)};
    if (dir.Get() < 0) Fail(-dir.Get(), "open folder", folder);
    if (const int result = files.Fsync(dir.Get()); result < 0) Fail(-result, "fsync folder", folder);
}

}  // namespace

void WriteFileAtomically(IFileSystem& files, const std::filesystem::path& target, std::string_view contents) {
    const std::filesystem::path folder = FolderOf(target);
    const std::filesystem::path temporary = TemporaryPathFor(folder / target.filename());
    try {
        WriteAndSync(files, temporary, contents);
        if (const int result = files.Rename(temporary, target); result < 0) Fail(-result, "replace", target);
    } catch (...) {
        // The result is ignored so that the first error is the one rethrown.
        files.Unlink(temporary);
        throw;
    }
    // Outside the try block because the temporary name is gone by now. If this throws, the target
    // already has the new contents.
    SyncFolder(files, folder);
}

void WriteFileAtomically(const std::filesystem::path& target, std::string_view contents) {
    WriteFileAtomically(RealFileSystem(), target, contents);
}

void RemoveFileDurably(IFileSystem& files, const std::filesystem::path& path) {
    const int result = files.Unlink(path);
    // A file that is already gone counts as removed.
    if (result == -ENOENT) return;
    if (result < 0) Fail(-result, "remove", path);
    SyncFolder(files, FolderOf(path));
}

bool IsTemporaryFileName(const std::string& name) {
    // The whole name must match: ".a.json.tmp-12-3" does, "a.json.tmp-12-3" without the leading
    // dot does not.
    static const std::regex TEMPORARY(R"(\..+\.tmp-[0-9]+-[0-9]+)");
    return std::regex_match(name, TEMPORARY);
}

// The process id in a name is not checked, so this must not run while another write into the
// folder is under way. Failures are logged and do not stop the sweep.
int RemoveStaleTemporaryFiles(IFileSystem& files, const std::filesystem::path& folder) {
    std::vector<std::string> names;
    if (const int result = files.List(folder, names); result < 0) {
        spdlog::warn("cannot look for leftover temporary files in '{}': {}", folder.string(),
                     std::generic_category().message(-result));
        return 0;
    }
    int removed = 0;
    for (const std::string& name : names) {
        if (!IsTemporaryFileName(name)) continue;
        if (const int result = files.Unlink(folder / name); result < 0) {
            spdlog::warn("cannot remove the leftover temporary file '{}': {}", (folder / name).string(),
                         std::generic_category().message(-result));
        } else {
            ++removed;
        }
    }
    if (removed > 0) spdlog::info("removed {} temporary files left by interrupted saves in '{}'", removed, folder.string());
    return removed;
}

}  // namespace ruvi
