#pragma once

#include <string>
#include <vector>

namespace ruvi {

// How saving is going, for the game to tell the player. Progress always lives on in memory; while
// `saving` is false it is not reaching the disk and the stores keep trying.
struct SaveHealth {
    bool saving = true;
    // Why the last attempt failed, naming the file and the system's reason; empty while saving.
    std::string problem;
    // Files written in memory that the disk does not hold yet.
    int unsavedFiles = 0;
    // One line per file of the save kept aside as unreadable since the start, naming the copy.
    std::vector<std::string> keptAside;
    // Grows by one whenever anything above changes, so a watcher notices without comparing.
    unsigned version = 0;
};

}  // namespace ruvi
