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
    // The same for the player: the system's reason and the folder ("Permission denied
    // (/home/ann/.local/share/ruvi-re-zure)").
    std::string reason;
    // Files written in memory that the disk does not hold yet.
    int unsavedFiles = 0;
    // The name of each unreadable file moved aside since the start (its keys start afresh).
    std::vector<std::string> keptAside;
    // Grows by one whenever anything above changes, so a watcher notices without comparing.
    unsigned version = 0;
};

}  // namespace ruvi
