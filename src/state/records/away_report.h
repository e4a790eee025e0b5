#pragma once

namespace ruvi {

// What the game found done while it was closed, at its last start (all zero when nothing was).
struct AwayReport {
    double seconds = 0;      // wall-clock time since the game was last seen running
    double netGathered = 0;  // fishnet units gathered in that time
    int chestsReady = 0;     // held chests whose countdown ran out in that time
};

}  // namespace ruvi
