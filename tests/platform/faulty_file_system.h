#pragma once

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "platform/stores/file_system.h"

namespace ruvi::test {

// The real file system with one fault planted at the n-th call that changes the disk (an open
// for writing or of a folder to sync, a write, an fsync, a rename or an unlink). Reads pass
// through untouched. Counting calls first (no fault) gives the number of steps an operation
// takes, so a test can plant the fault at each one in turn.
class FaultyFileSystem final : public IFileSystem {
public:
    enum class Fault {
        NONE,
        // That one call fails with `error`.
        FAIL,
        // A write there puts half of its bytes on disk and then fails with EIO (any other call
        // just fails).
        HALF_WRITE,
        // That call and every later one fails with ENOSPC, as a full disk does.
        DISK_FULL,
        // The process dies just before that call: it and everything after it never reach the
        // disk (reads still work, as they change nothing).
        KILL,
    };

    void Plant(Fault fault, int atStep, int error = EIO) {
        fault_ = fault;
        atStep_ = atStep;
        error_ = error;
        steps_ = 0;
        killAt_ = -1;
    }
    // Besides the planted fault, the process dies just before the call `atStep`: a failed write
    // followed by a crash before anything retries it.
    void ThenKill(int atStep) { killAt_ = atStep; }
    // Calls that changed (or tried to change) the disk since the last Plant.
    int Steps() const { return steps_; }
    bool Killed() const {
        return (fault_ == Fault::KILL && steps_ > atStep_) || (killAt_ >= 0 && steps_ > killAt_);
    }

    int Open(const std::filesystem::path& path, int flags, mode_t mode) override {
        const bool changes = (flags & (O_WRONLY | O_RDWR | O_CREAT)) != 0 || (flags & O_DIRECTORY) != 0;
        if (changes) {
            if (const int failed = Step(); failed != 0) return failed;
        }
        return real_.Open(path, flags, mode);
    }
    ssize_t Write(int fd, const char* data, std::size_t size) override {
        const int step = steps_;
        if (const int failed = Step(); failed != 0) {
            if (fault_ == Fault::HALF_WRITE && step == atStep_ && size > 1) real_.Write(fd, data, size / 2);
            return failed;
        }
        return real_.Write(fd, data, size);
    }
    ssize_t Read(int fd, char* data, std::size_t size) override { return real_.Read(fd, data, size); }
    // Counted but not passed on: the kills here are of the process, not of the power, so the
    // data need not reach the platter, and the tests stay quick.
    int Fsync(int) override { return Step(); }
    int Close(int fd) override { return real_.Close(fd); }
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (const int failed = Step(); failed != 0) return failed;
        return real_.Rename(from, to);
    }
    int Unlink(const std::filesystem::path& path) override {
        if (const int failed = Step(); failed != 0) return failed;
        return real_.Unlink(path);
    }
    int List(const std::filesystem::path& folder, std::vector<std::string>& names) override {
        return real_.List(folder, names);
    }

private:
    // 0 when the call may go ahead, else the -errno it answers.
    int Step() {
        const int step = steps_++;
        if (killAt_ >= 0 && step >= killAt_) return -EIO;
        switch (fault_) {
            case Fault::NONE:
                return 0;
            case Fault::FAIL:
                return step == atStep_ ? -error_ : 0;
            case Fault::HALF_WRITE:
                return step == atStep_ ? -EIO : 0;
            case Fault::DISK_FULL:
                return step >= atStep_ ? -ENOSPC : 0;
            case Fault::KILL:
                return step >= atStep_ ? -EIO : 0;
        }
        return 0;
    }

    IFileSystem& real_ = RealFileSystem();
    Fault fault_ = Fault::NONE;
    int atStep_ = 0;
    int error_ = EIO;
    int steps_ = 0;
    int killAt_ = -1;
};

}  // namespace ruvi::test
