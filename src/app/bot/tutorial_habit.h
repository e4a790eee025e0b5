#pragma once

#include "app/bot/bot_habit.h"

namespace ruvi {

// Reads the tutorial: while the guide's panel is shown it waits READING_FRAMES, then taps the
// speech bubble (a tap hurries a text still being typed, the next one goes on).
class TutorialHabit : public BotHabit {
public:
    static constexpr int READING_FRAMES = 30;

    bool Act(BotTurn& turn) override;
};

}  // namespace ruvi
