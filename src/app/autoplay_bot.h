#pragma once

#include "platform/core/vec.h"

namespace ruvi {

class GameSession;
class ScriptedPointer;
class Fish;

// A player for headless runs: it swipes through the fish it can reach, goal fish first, retries
// an escaped boss, travels on when a level is complete, and spends its money on the cheapest
// upgrade line it is offered. It reads the tutorial's texts and taps on, as a person does. It acts
// only through the pointer and the state's public operations.
class AutoplayBot {
public:
    explicit AutoplayBot(GameSession& session) : session_(session) {}

    // Called before each frame; plans the next gesture when the last one has played out.
    void BeforeFrame(ScriptedPointer& pointer);

    static constexpr int SWIPE_FRAMES = 6;
    // Game seconds a completed level is shown before the bot travels on.
    static constexpr float TRAVEL_DELAY = 2;
    static constexpr float SHOPPING_INTERVAL = 5;
    // Frames the bot reads a tutorial text before it taps on.
    static constexpr int READING_FRAMES = 30;

private:
    // Taps the tutorial's speech bubble while the tutorial is shown; true when it did.
    bool ReadTutorial(ScriptedPointer& pointer);
    void Shop();
    bool ReactToLevelState();
    const Fish* PickTarget() const;

    GameSession& session_;
    float completeFor_ = 0;
    float sinceShopping_ = 0;
};

}  // namespace ruvi
