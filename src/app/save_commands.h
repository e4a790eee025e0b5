#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string_view>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "app/save_file_checks.h"
#include "platform/stores/file_system.h"

namespace ruvi {

class IClock;
class IRemoteSettings;
struct GlobalConfig;

// Why a save command refused to act; nothing in the data folder was changed.
class SaveCommandError : public std::runtime_error {
public:
    explicit SaveCommandError(const std::string& what) : std::runtime_error(what) {}
    explicit SaveCommandError(std::vector<SaveProblem> problems);
    const std::vector<SaveProblem>& Problems() const { return problems_; }

private:
    std::vector<SaveProblem> problems_;
};

// The save files held by the text of an export named `source`, each checked as ImportSave checks
// it; throws SaveCommandError listing every problem.
std::map<std::string, nlohmann::json> ParseSaveExport(std::string_view text, const std::string& source);

// `ruvi save show`: prints the progress in `dataFolder` as JSON, restored exactly as the game
// restores it at start. Reads only: the files are loaded into memory and nothing in the folder
// changes; a broken file or a value of the wrong type is listed under "problems" and counts as
// its defaults, as in the game. "purchases" holds the store's ledger and the purchases the
// pearls were credited for.
void ShowSave(const std::filesystem::path& dataFolder, GlobalConfig& config,
              IRemoteSettings& settings, std::ostream& out);

// `ruvi save export FILE`: writes every save file and the preferences of `dataFolder` into one
// JSON file, atomically. Refuses (SaveCommandError) when a file is broken or holds a value the
// game would not take, since such an export could not be imported, and a FILE inside the data
// folder (see CheckOutputFile).
void ExportSave(const std::filesystem::path& dataFolder, const std::filesystem::path& file,
                const IClock& clock, std::ostream& out);

// `ruvi save import FILE`: checks the whole export first (at most a few megabytes; known files
// only, each value of the type and within the range the game takes), keeps the current save in
// dataFolder/backup-<UTC stamp>/, then replaces every file in one commit: save files absent from
// the export are removed, so the save becomes exactly the export, and a crash or failed write
// leaves the whole old save or the whole new one. Only the store's ledger never loses a
// purchase: it holds the export's purchases and those of the save's own ledger the export lacks
// (an export made before them, or before the ledger was part of the save). A file that fails a check changes nothing
// (SaveCommandError lists every problem). The game must not be running meanwhile.
void ImportSave(const std::filesystem::path& dataFolder, const std::filesystem::path& file,
                const IClock& clock, std::ostream& out, IFileSystem& files = RealFileSystem());

}  // namespace ruvi
