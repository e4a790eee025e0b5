#pragma once

#include "app/bot/bot_habit.h"

namespace ruvi {

// Once a completed level has been shown for TRAVEL_DELAY game seconds, opens the map from the HUD
// and taps the glowing next point, or the next map's button.
class TravelHabit : public BotHabit {
public:
    static constexpr float TRAVEL_DELAY = 2;

    bool Act(BotTurn& turn) override;

private:
    float completeFor_ = 0;
};

}  // namespace ruvi
