#pragma once

namespace ruvi {

class IRandomSource;
class PlayerState;
struct ChestTemplate;

// The fisherman's rules, for the boat's Fisher and the balance simulator alike: he is dormant
// until the first quest has been claimed, then now and then pulls and, when the player has room,
// brings up a chest that rides the hook for ON_HOOK_TIME before it lands
// (PlayerState::LandCaughtChest). The claimed quest TUTORIAL_QUEST brings the fixed tutorial chest
// (GlobalConfig::chests[3]) and nothing else while it waits unopened.
class FisherClock {
public:
    static constexpr float FIRST_WAIT = 15;
    static constexpr float WAIT_MIN = 62;
    static constexpr float WAIT_MAX = 185;
    static constexpr float ON_HOOK_TIME = 4;
    static constexpr int DEFAULT_MAX_CHESTS = 8;
    static constexpr int TUTORIAL_QUEST = 5;

    float timer = FIRST_WAIT;
    // Added to the wait factor, lengthening every wait; 0 unless the scene sets it.
    int sessionCount = 0;

    // Runs the wait down by `dt`; true when he pulls now (then call Pull).
    bool Run(PlayerState& state, float dt);
    // Draws the next wait and the chest he brings up; null when he brings none (no room, or the
    // kind's own cap is reached).
    const ChestTemplate* Pull(PlayerState& state, IRandomSource& random);
};

}  // namespace ruvi
