#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ruvi {

// The whole content of a file, or nothing when it does not exist. Any other failure (no
// permission, a folder in its place) throws std::system_error naming the path.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

}  // namespace ruvi
