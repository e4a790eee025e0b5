#pragma once

#include "app/bot/bot_habit.h"

namespace ruvi {

// Travels on once a completed level has been shown for PlayPolicy::TRAVEL_DELAY game seconds.
class TravelHabit : public BotHabit {
public:
    bool Act(BotTurn& turn) override;

private:
    float completeFor_ = 0;
};

}  // namespace ruvi
