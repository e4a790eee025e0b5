#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace ruvi {

// A file the run is asked to write cannot be written; the message names the option, the path and
// the reason.
class OutputFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Checks before a run that `file` can be written: its folder exists and is writable, it is not a
// folder, and (when `extension` is given, as ".png") its name ends so. Throws OutputFileError.
void CheckOutputFile(const std::filesystem::path& file, const std::string& option, const std::string& extension);

// Checks that `folder` may be made (or is there) and filled with files: not a file, its nearest
// existing folder writable, and neither it nor a folder above it a game's data folder (one that
// holds "prefs.json"), so a player's save is never mixed with pictures. Throws OutputFileError.
void CheckOutputFolder(const std::filesystem::path& folder, const std::string& option);

}  // namespace ruvi
