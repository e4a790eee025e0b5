#pragma once

#include "app/bot/bot_habit.h"

namespace ruvi {

// Spins the lucky wheel while free spins last: the quick-access button, the free spin button on
// the wheel's page, and the bar's close cross once the last spin has paid.
class WheelHabit : public BotHabit {
public:
    bool Act(BotTurn& turn) override;
};

}  // namespace ruvi
