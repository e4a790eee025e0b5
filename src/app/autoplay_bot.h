#pragma once

#include <memory>
#include <vector>

#include "app/bot/bot_habit.h"

namespace ruvi {

class GameSession;
class ScriptedPointer;
class Fish;

// A player for headless runs: it swipes through the fish it can reach, goal fish first, and has
// habits (app/bot/) for everything else a player does on the screens, each acting through the
// pointer as a person would.
class AutoplayBot {
public:
    explicit AutoplayBot(GameSession& session);

    // Called before each frame; plans the next gesture when the last one has played out.
    void BeforeFrame(ScriptedPointer& pointer);

    static constexpr int SWIPE_FRAMES = 6;

private:
    const Fish* PickTarget() const;

    GameSession& session_;
    std::vector<std::unique_ptr<BotHabit>> habits_;
};

}  // namespace ruvi
