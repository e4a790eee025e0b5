/*
 * Works out where the game keeps its data, cache, settings and logs from environment variables,
 * falling back to the home folder when a variable gives no absolute path; the pictures folder
 * comes from the xdg-user-dir command instead. The lookups only build paths, except that
 * DefaultDataFolder goes on to create its folder through PrepareDataFolder. Callers get a path or
 * an exception.
 */
#include "platform/stores/data_folder.h"

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace ruvi {
namespace {

constexpr const char* APP_FOLDER = "ruvi-re-zure";

// Unset, empty and relative values all give an empty path, so callers need a single test: "data"
// is dropped, "/srv/data" is kept.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return {};
    std::filesystem::path path{value};
    return path.is_absolute() ? path : std::filesystem::path{};
}

// The home folder, for `what` (a folder under it, found through `variable` first).
std::filesystem::path HomeFolder(std::string_view what, std::string_view variable) {
    if (auto home = AbsoluteFromEnvironment("HOME"); !home.empty()) return home;
    // No usable $HOME (a service, a bare container): ask the user database.
    std::vector<char> buffer(16384);
    // The strings of the entry point into buffer, so pw_dir must be copied into the returned path
    // before buffer goes away.
    passwd entry{};
    passwd* found = nullptr;
    // An unknown user can give 0 with found left null, hence both tests.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && found->pw_dir[0] == '/') {
        return found->pw_dir;
    }
    throw std::runtime_error(fmt::format(
        "cannot find the {}: {} and HOME are unset or relative and the user has no home folder; pass --data-dir",
        what, variable));
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    std::filesystem::path folder = DefaultDataFolderPath();
    PrepareDataFolder(folder);
    return folder;
}

std::filesystem::path DefaultDataFolderPath() {
    std::filesystem::path base = AbsoluteFromEnvironment("XDG_DATA_HOME");
    if (base.empty()) base = HomeFolder("data folder", "XDG_DATA_HOME") / ".local" / "share";
    return base / APP_FOLDER;
}

std::filesystem::path DefaultCacheFolder() {
    std::filesystem::path base = AbsoluteFromEnvironment("XDG_CACHE_HOME");
    if (base.empty()) base = HomeFolder("cache folder", "XDG_CACHE_HOME") / ".cache";
    return base / APP_FOLDER;
}

std::filesystem::path DefaultConfigFolder() {
    std::filesystem::path base = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
    if (base.empty()) base = HomeFolder("settings folder", "XDG_CONFIG_HOME") / ".config";
    return base / APP_FOLDER;
}

std::filesystem::path DefaultStateFolder() {
    std::filesystem::path base = AbsoluteFromEnvironment("XDG_STATE_HOME");
    if (base.empty()) base = HomeFolder("log folder", "XDG_STATE_HOME") / ".local" / "state";
    return base / APP_FOLDER;
}

std::filesystem::path PicturesFolder() {
    // Found first because both the comparison and the fallback need it, so a missing home throws
    // even where the command could answer.
    const std::filesystem::path home = HomeFolder("pictures folder", "HOME");
    std::string answer;
    // A fixed command line: nothing of the outside reaches the shell.
    if (FILE* pipe = ::popen("xdg-user-dir PICTURES 2>/dev/null", "r")) {
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) answer += buffer;
        ::pclose(pipe);
    }
    while (!answer.empty() && (answer.back() == '\n' || answer.back() == '/')) answer.pop_back();
    // With the line end and closing slashes gone, an answer of "/home/u/" equals a home of
    // "/home/u" and leads to "/home/u/Pictures"; an empty answer is not absolute and ends there
    // too.
    const std::filesystem::path pictures(answer);
    if (pictures.is_absolute() && pictures != home) return pictures;
    return home / "Pictures";
}

void PrepareDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw std::runtime_error(fmt::format("cannot create the data folder '{}': {}",
                                             folder.string(), error.message()));
    }
    // A false answer covers both something else at that path and a status that cannot be read.
    if (!std::filesystem::is_directory(folder, error)) {
        throw std::runtime_error(
            fmt::format("the data folder '{}' is not a folder", folder.string()));
    }
}

}  // namespace ruvi
