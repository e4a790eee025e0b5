#pragma once

#include <filesystem>

#include "app/app_paths.h"

namespace ruvi {

// Where the files of this machine go beside the save, by the XDG base-directory rules: the
// settings under $XDG_CONFIG_HOME/ruvi-re-zure, the logs under $XDG_STATE_HOME/ruvi-re-zure, and
// screenshots in the pictures folder ("Ruvi Re Zure" in it). A --data-dir keeps all of them in
// its own folder (screenshots in screenshots/ there), as one folder holds a whole game.
struct MachineFolders {
    std::filesystem::path config;
    std::filesystem::path state;
    std::filesystem::path screenshots;

    static constexpr const char* SCREENSHOT_FOLDER = "Ruvi Re Zure";
};

// The folders for `dataFolder` (the resolved data folder of `paths`); the config and state
// folders are created. Settings and logs that an older version left in the data folder are moved
// over, once: a file already in its new place is never overwritten. Throws std::runtime_error
// naming a folder that cannot be made.
MachineFolders PrepareMachineFolders(const AppPaths& paths, const std::filesystem::path& dataFolder);

}  // namespace ruvi
