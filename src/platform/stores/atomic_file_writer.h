#pragma once

#include <filesystem>
#include <string_view>

#include "platform/stores/file_system.h"

namespace ruvi {

// Replaces `target` with `contents` so that a crash at any moment leaves the old file or the new
// one, never a mix: write a temporary file in the same folder, fsync it, rename it over the
// target, fsync the folder. Throws std::system_error naming the path and the errno text; on
// failure before the rename the target is untouched and the temporary file is removed.
void WriteFileAtomically(IFileSystem& files, const std::filesystem::path& target, std::string_view contents);
void WriteFileAtomically(const std::filesystem::path& target, std::string_view contents);

// Removes `path` and makes the removal durable (fsync of its folder); an absent file is fine.
// Throws std::system_error like WriteFileAtomically.
void RemoveFileDurably(IFileSystem& files, const std::filesystem::path& path);

// True for the name of a temporary file of WriteFileAtomically (".NAME.tmp-<pid>-<n>").
bool IsTemporaryFileName(const std::string& name);

// Deletes the temporary files that interrupted writes left in `folder`; answers how many. Only
// for a folder no other process of the game is writing into at the moment. Failures are logged
// and skipped: a leftover is harmless.
int RemoveStaleTemporaryFiles(IFileSystem& files, const std::filesystem::path& folder);

}  // namespace ruvi
