#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/stores/file_system.h"

namespace ruvi {

// A file longer than the reader was willing to take; nothing of it was kept.
class FileTooLargeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole content of a file, or nothing when it does not exist. Any other failure (no
// permission, a folder in its place) throws std::system_error naming the path; a file longer
// than `maxBytes` throws FileTooLargeError before more than that is held in memory.
std::optional<std::string> ReadFileBytes(IFileSystem& files, const std::filesystem::path& path,
                                         std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path,
                                         std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

}  // namespace ruvi
