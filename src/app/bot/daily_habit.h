#pragma once

#include "app/bot/bot_habit.h"

namespace ruvi {

// Claims the daily reward as soon as it is due: its button in the event strip, then the claim.
class DailyHabit : public BotHabit {
public:
    bool Act(BotTurn& turn) override;
};

}  // namespace ruvi
