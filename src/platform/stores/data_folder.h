#pragma once

#include <filesystem>

namespace ruvi {

// Where the player's progress lives when no --data-dir is given:
// $XDG_DATA_HOME/ruvi-re-zure, or ~/.local/share/ruvi-re-zure when XDG_DATA_HOME is unset, empty
// or relative (the XDG rules ignore relative paths). Created with its parents when missing.
// Throws std::runtime_error naming the folder and the reason when it cannot be found or made.
std::filesystem::path DefaultDataFolder();
// The same folder, neither created nor looked at.
std::filesystem::path DefaultDataFolderPath();

// Where what the game can make again (decoded pictures) is kept: $XDG_CACHE_HOME/ruvi-re-zure, or
// ~/.cache/ruvi-re-zure under the same rules. Not created here; throws like DefaultDataFolder.
std::filesystem::path DefaultCacheFolder();

// Where the settings of this machine live (window, remote settings, service settings):
// $XDG_CONFIG_HOME/ruvi-re-zure, or ~/.config/ruvi-re-zure under the same rules. Not created here.
std::filesystem::path DefaultConfigFolder();

// Where the logs live (analytics, the ad network's history): $XDG_STATE_HOME/ruvi-re-zure, or
// ~/.local/state/ruvi-re-zure under the same rules. Not created here.
std::filesystem::path DefaultStateFolder();

// The user's pictures folder as `xdg-user-dir PICTURES` says (the desktop's user-dirs.dirs),
// or ~/Pictures where it has no answer or answers the home folder itself (no pictures folder
// set up). Not created here.
std::filesystem::path PicturesFolder();

// Makes sure `folder` (the default one or a --data-dir) exists as a folder, creating it with its
// parents; throws std::runtime_error naming it and the reason otherwise.
void PrepareDataFolder(const std::filesystem::path& folder);

}  // namespace ruvi
