#pragma once

#include <map>
#include <ostream>
#include <string>

namespace ruvi {

// What a headless run prints when it ends. Everything but the wall time follows from the seed and
// the data folder, so two runs of the same seed on the same save print the same lines.
struct RunSummary {
    double gameSeconds = 0;
    long frames = 0;
    double wallSeconds = 0;
    std::map<std::string, int> caughtByKind;
    double money = 0;
    int level = 0;
    int wave = 0;
    int bossesCaught = 0;
    int bossesEscaped = 0;
    int questsSolved = 0;
    int questsClaimed = 0;

    // Game seconds per wall second.
    double Speed() const { return wallSeconds > 0 ? gameSeconds / wallSeconds : 0; }
    void Print(std::ostream& out) const;
};

}  // namespace ruvi
