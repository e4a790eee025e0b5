#include "app/output_file_check.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "platform/stores/data_folder.h"
#include "platform/stores/file_preference_store.h"
#include "state/save_keys.h"

namespace ruvi {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Where writing `path` would land: every symbolic link followed, one that points at nothing
// yet too (a write through it creates its target), with no trailing separator.
fs::path Resolved(const fs::path& path) {
    std::error_code error;
    fs::path resolved = fs::absolute(path, error);
    for (int hops = 0; hops < 40 && fs::is_symlink(resolved, error); ++hops) {
        const fs::path target = fs::read_symlink(resolved, error);
        if (error) break;
        resolved = target.is_absolute() ? target : resolved.parent_path() / target;
    }
    const fs::path followed = fs::weakly_canonical(resolved, error);
    resolved = error ? resolved.lexically_normal() : followed;
    while (resolved.has_relative_path() && resolved.filename().empty()) resolved = resolved.parent_path();
    return resolved;
}

bool Within(const fs::path& path, const fs::path& folder) {
    const auto [inFolder, inPath] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return inFolder == folder.end();
}

// A second name of a file of the folder: the same file under a hard link from outside.
bool NamesAFileOf(const fs::path& file, const fs::path& folder) {
    std::error_code error;
    if (!fs::is_regular_file(file, error) || fs::hard_link_count(file, error) < 2 || error) return false;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (fs::equivalent(it->path(), file, error)) return true;
    }
    return false;
}

// The data folder `path` would land in: `dataFolder` (the run's own), or any folder above it
// that holds a game's save (another --data-dir); empty when none.
fs::path DataFolderHolding(const fs::path& path, const fs::path& dataFolder) {
    const fs::path resolved = Resolved(path);
    if (!dataFolder.empty()) {
        const fs::path folder = Resolved(dataFolder);
        if (Within(resolved, folder) || NamesAFileOf(path, folder)) return dataFolder;
    }
    std::error_code error;
    for (fs::path at = resolved; at.has_relative_path(); at = at.parent_path()) {
        if (fs::is_regular_file(at / FilePreferenceStore::FILE_NAME, error) &&
            fs::is_regular_file(at / save_keys::PEARL_FILE, error)) {
            return at;
        }
    }
    return {};
}

// The player's folders of this machine beside the save: the settings (the window, the remote
// settings, the services' settings and the login) and the logs. A --data-dir run keeps its own in
// its data folder; these are the default ones, guarded whatever folder the run plays on.
struct MachineFolder {
    fs::path (*find)();
    const char* name;
    const char* holds;
};
constexpr MachineFolder MACHINE_FOLDERS[] = {
    {&DefaultConfigFolder, "settings folder", "the player's settings"},
    {&DefaultStateFolder, "log folder", "the game's logs"},
};

void RefuseInsideDataFolder(const fs::path& path, const std::string& option, const fs::path& dataFolder) {
    const auto refuse = [&](const fs::path& folder, const char* name, const char* holds) {
        throw OutputFileError(fmt::format("{} {}: is inside the {} {}, where it could overwrite {}; write it elsewhere",
                                          option, path.string(), name, folder.string(), holds));
    };
    if (const fs::path folder = DataFolderHolding(path, dataFolder); !folder.empty()) {
        refuse(folder, "data folder", "the player's save");
    }
    for (const MachineFolder& machine : MACHINE_FOLDERS) {
        fs::path folder;
        try {
            folder = machine.find();
        } catch (const std::runtime_error&) {
            continue;  // No home folder: there is no such folder to guard.
        }
        if (Within(Resolved(path), Resolved(folder)) || NamesAFileOf(path, folder)) {
            refuse(folder, machine.name, machine.holds);
        }
    }
}

}  // namespace

void CheckOutputFile(const fs::path& file, const std::string& option, const std::string& extension,
                     const fs::path& dataFolder) {
    const auto fail = [&](const std::string& why) {
        throw OutputFileError(fmt::format("{} {}: {}", option, file.string(), why));
    };
    if (file.filename().empty()) fail("names a folder, not a file");
    RefuseInsideDataFolder(file, option, dataFolder);
    if (!extension.empty() && Lower(file.extension().string()) != extension) {
        fail(fmt::format("the file is written as {}, so its name must end in {}", extension.substr(1), extension));
    }
    std::error_code error;
    if (fs::is_directory(file, error)) fail("is a folder");
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, error)) fail(fmt::format("there is no folder {}", folder.string()));
    if (access(folder.c_str(), W_OK) != 0) fail(fmt::format("the folder {} cannot be written to", folder.string()));
    if (fs::exists(file, error) && access(file.c_str(), W_OK) != 0) fail("the file cannot be written over");
}

void CheckOutputFolder(const fs::path& folder, const std::string& option, const fs::path& dataFolder) {
    const auto fail = [&](const std::string& why) {
        throw OutputFileError(fmt::format("{} {}: {}", option, folder.string(), why));
    };
    RefuseInsideDataFolder(folder, option, dataFolder);
    std::error_code error;
    if (fs::exists(folder, error) && !fs::is_directory(folder, error)) fail("is a file, not a folder");
    fs::path existing = fs::absolute(folder, error);
    while (!existing.empty() && !fs::is_directory(existing, error) && existing != existing.parent_path()) {
        existing = existing.parent_path();
    }
    if (access(existing.c_str(), W_OK) != 0) fail(fmt::format("the folder {} cannot be written to", existing.string()));
}

fs::path ProtectedDataFolder(const fs::path& dataDir) {
    if (!dataDir.empty()) return dataDir;
    try {
        return DefaultDataFolderPath();
    } catch (const std::runtime_error&) {
        return {};
    }
}

}  // namespace ruvi
