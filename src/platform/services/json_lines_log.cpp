/*
 * Appends JSON objects as lines to a size-limited file through a raw descriptor, opened at the
 * first Append. Append calls Open, then MakeRoom, which may swap the descriptor for a new file,
 * and only then writes. Failures go through Fail, which stays quiet after the first until a
 * complete write clears failing_.
 */
#include "platform/services/json_lines_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ruvi {

JsonLinesLog::JsonLinesLog(std::filesystem::path path, std::uintmax_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {}

std::filesystem::path JsonLinesLog::OlderPath() const {
    std::filesystem::path older = path_;
    older += ".1";
    return older;
}

JsonLinesLog::~JsonLinesLog() {
    if (fd_ >= 0) ::close(fd_);
}

bool JsonLinesLog::Open() {
    if (fd_ >= 0) return true;
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    return fd_ >= 0 || Fail("open");
}

bool JsonLinesLog::MakeRoom(std::size_t adding) {
    // A second look after following another writer's move: the new file may be full too.
    for (int look = 0; look < 2; ++look) {
        struct stat held {};
        struct stat named {};
        if (::fstat(fd_, &held) != 0) return Fail("check the size of");
        // The descriptor follows a renamed file, so a missing path or a different inode or device
        // means another writer moved it.
        const bool moved =
            ::stat(path_.c_str(), &named) != 0 || named.st_ino != held.st_ino || named.st_dev != held.st_dev;
        if (!moved) {
            const auto size = static_cast<std::uintmax_t>(held.st_size);
            // With a limit of 100, a file of 90 takes 10 more bytes but is moved for 11. An empty
            // file takes a line of any length, since moving it would gain nothing.
            if (size == 0 || size + adding <= maxBytes_) return true;
            if (::rename(path_.c_str(), OlderPath().c_str()) != 0) return Fail("move aside");
        }
        ::close(fd_);
        // Open returns early for a descriptor that is not negative, so this makes it really
        // reopen.
        fd_ = -1;
        if (!Open()) return false;
    }
    return true;
}

bool JsonLinesLog::Fail(const char* what) {
    // Reads errno, so it must be called straight after the failed system call.
    if (!failing_) spdlog::error("cannot {} the log '{}': {}; its lines are lost until it works again", what,
                                 path_.string(), std::strerror(errno));
    failing_ = true;
    return false;
}

bool JsonLinesLog::Append(const nlohmann::ordered_json& line) {
    if (!Open()) return false;
    // Replacement instead of an exception: a stray byte in a name must not stop the game.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The dump escapes newlines inside strings, so this is the only line break.
    text.push_back('\n');
    if (!MakeRoom(text.size())) return false;
    const char* data = text.data();
    std::size_t left = text.size();
    // A write may take fewer bytes than asked; the loop sends the rest.
    while (left > 0) {
        const ssize_t written = ::write(fd_, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return Fail("append to");
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    failing_ = false;
    return true;
}

}  // namespace ruvi
