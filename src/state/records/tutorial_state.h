#pragma once

namespace ruvi {

// Which tutorial steps have been shown. The flag order is the saved order.
struct TutorialState {
    bool Intro = false;
    bool Fish = false;
    bool Chest = false;
    bool Boss = false;
    bool BossLost = false;
    bool Roulette = false;
    bool Map = false;
    bool Restart = false;
    bool Upgrade = false;
    bool Team = false;
    bool Items = false;
    bool Tutorial5_Spawned = false;
    bool Task = false;
    bool operator==(const TutorialState&) const = default;
};

}  // namespace ruvi
