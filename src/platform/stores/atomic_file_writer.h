#pragma once

#include <filesystem>
#include <string_view>

namespace ruvi {

// Replaces `target` with `contents` so that a crash at any moment leaves the old file or the new
// one, never a mix: write a temporary file in the same folder, fsync it, rename it over the
// target, fsync the folder. Throws std::system_error naming the path and the errno text; on
// failure before the rename the target is untouched and the temporary file is removed.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view contents);

}  // namespace ruvi
