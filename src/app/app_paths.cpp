/*
 * Works out the program's folders: the executable's path gives candidate roots, and the one picked
 * fills in whichever of the content and assets options are empty.
 */
#include "app/app_paths.h"

#include <cassert>

namespace ruvi {

namespace fs = std::filesystem;

std::vector<fs::path> DataRootCandidates(const fs::path& executable) {
    // The ".." stays in the path unresolved: /usr/bin/x gives /usr/bin/../share/ruvi-re-zure.
    return {executable.parent_path() / ".." / "share" / "ruvi-re-zure", fs::path(RUVI_INSTALL_DATA_DIR)};
}

fs::path FindDataRoot(const std::vector<fs::path>& candidates) {
    assert(!candidates.empty());
    for (const fs::path& candidate : candidates) {
        // With an error code, a candidate that cannot be examined is passed over instead of
        // throwing.
        std::error_code error;
        if (fs::is_directory(candidate / "content", error)) return candidate;
    }
    return candidates.back();
}

AppPaths ResolvePaths(const AppOptions& options, const fs::path& dataRoot) {
    AppPaths paths;
    paths.contentDir = options.contentDir.empty() ? dataRoot / "content" : fs::path(options.contentDir);
    paths.assetsDir = options.assetsDir.empty() ? dataRoot / "assets" : fs::path(options.assetsDir);
    // Copied even when empty, as dataRoot supplies no default for these two.
    paths.dataDir = options.dataDir;
    paths.remoteSettings = options.remoteSettings;
    return paths;
}

fs::path ExecutablePath(const char* argv0) {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    // A null argv0 becomes an empty path, since a path cannot be built from a null pointer.
    if (error || self.empty()) self = fs::path(argv0 == nullptr ? "" : argv0);
    return self;
}

}  // namespace ruvi
