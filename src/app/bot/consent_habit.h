#pragma once

#include "app/bot/bot_habit.h"

namespace ruvi {

// Answers the consent question as soon as it is asked: reads it for READING_FRAMES and taps
// the accept button.
class ConsentHabit : public BotHabit {
public:
    static constexpr int READING_FRAMES = 30;

    bool Act(BotTurn& turn) override;
};

}  // namespace ruvi
