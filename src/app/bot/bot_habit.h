#pragma once

namespace ruvi {

class GameSession;
class ScriptedPointer;

// What a habit sees of the game before a frame: the whole session (to read what the screens
// show) and the pointer it plays its taps and swipes on.
struct BotTurn {
    GameSession& session;
    ScriptedPointer& pointer;
    float dt;  // game seconds of the last frame
};

// One thing the autoplay bot does as a player would, through the screens and the pointer: claim
// a quest, buy an upgrade, travel on. Habits are asked in order before each frame; the first that
// acts ends the turn (no swipe at the fish in that frame). A habit that plays gestures checks
// that the pointer is idle (turn.pointer.Done()) before it plans them.
class BotHabit {
public:
    virtual ~BotHabit() = default;
    // Plans gestures on turn.pointer and returns true when it wants to act now.
    virtual bool Act(BotTurn& turn) = 0;
};

}  // namespace ruvi
