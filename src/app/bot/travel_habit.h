#pragma once

#include "app/bot/bot_habit.h"

namespace ruvi {

// Travels on once a completed level has been shown for TRAVEL_DELAY game seconds.
class TravelHabit : public BotHabit {
public:
    static constexpr float TRAVEL_DELAY = 2;

    bool Act(BotTurn& turn) override;

private:
    float completeFor_ = 0;
};

}  // namespace ruvi
