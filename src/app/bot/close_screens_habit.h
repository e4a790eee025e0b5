#pragma once

#include "app/bot/bot_habit.h"
#include "platform/core/handle.h"

namespace ruvi {

class PopupFrame;

// Asked last, when no habit above acted: closes the popup on top with its cross, as a person
// does when done with a screen. A progress screen none of the habits wants goes at once; any other
// popup after IDLE_SECONDS of game time untouched (a screen some habit is waiting on, such as a
// claim during a video, never sits idle that long while the game runs).
class CloseScreensHabit : public BotHabit {
public:
    static constexpr float IDLE_SECONDS = 3;

    bool Act(BotTurn& turn) override;

private:
    Handle<PopupFrame> idleTop_;
    float idleFor_ = 0;
};

}  // namespace ruvi
