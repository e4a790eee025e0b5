#pragma once

#include <filesystem>
#include <vector>

#include "app/app_options.h"

namespace ruvi {

// The folders the program works with, once the defaults are filled in.
struct AppPaths {
    std::filesystem::path contentDir;
    std::filesystem::path assetsDir;
    std::filesystem::path dataDir;         // empty = the default data folder, found when first needed
    std::filesystem::path remoteSettings;  // empty = remote_settings.json in the data folder

    std::filesystem::path LocalizationFile() const { return assetsDir / "localization.json"; }
};

// Where content/ and assets/ are looked for without flags, in order: ../share/ruvi-re-zure next
// to the executable (an install under any prefix, and the build tree, which links it to the
// sources), then the install location the build was made for.
std::vector<std::filesystem::path> DataRootCandidates(const std::filesystem::path& executable);

// The first candidate that holds a content/ folder, or the last one when none does.
std::filesystem::path FindDataRoot(const std::vector<std::filesystem::path>& candidates);

// Options given on the command line win; the rest come from `dataRoot`.
AppPaths ResolvePaths(const AppOptions& options, const std::filesystem::path& dataRoot);

// The running executable (/proc/self/exe), or `argv0` when that cannot be read.
std::filesystem::path ExecutablePath(const char* argv0);

}  // namespace ruvi
