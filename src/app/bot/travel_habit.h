#pragma once

#include "app/bot/bot_habit.h"

namespace ruvi {

// Once the policy says a completed level has been enjoyed long enough, opens the map from the HUD
// and taps the glowing next point, or the next map's button.
class TravelHabit : public BotHabit {
public:
    bool Act(BotTurn& turn) override;

private:
    float completeFor_ = 0;
};

}  // namespace ruvi
