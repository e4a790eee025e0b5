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

// Checks before a command writes `file` (as `option`, e.g. "--record") that it can be written:
// its folder exists and is writable, it is not a folder, and (when `extension` is given, as
// ".png") its name ends so. It must also lie outside the data folder: `dataFolder`, the player's
// save, or any folder above it that holds a game's save, and not be one of the save's files under
// another name (a symbolic or hard link): written there it could replace the save. The default
// settings and log folders are kept out of the same way. Throws OutputFileError; every command
// refuses a path inside one of these folders with the same message.
void CheckOutputFile(const std::filesystem::path& file, const std::string& option, const std::string& extension,
                     const std::filesystem::path& dataFolder);

// The same for a folder a command fills with files (`ruvi gallery`, `ruvi sim --report`): not a
// file, its nearest existing folder writable, outside the data folder as above, so a player's save
// is never mixed with pictures or reports. It need not exist yet.
void CheckOutputFolder(const std::filesystem::path& folder, const std::string& option,
                       const std::filesystem::path& dataFolder);

// The data folder the outputs of a command must stay out of: `dataDir` when given, else the
// default one (empty when there is none to find, as without a home folder).
std::filesystem::path ProtectedDataFolder(const std::filesystem::path& dataDir);

}  // namespace ruvi
