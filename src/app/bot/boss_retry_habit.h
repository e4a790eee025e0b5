#pragma once

#include "app/bot/bot_habit.h"

namespace ruvi {

// Taps the wave panel's restart button once an escaped boss has left the water: a retry while it
// still swims would bring a second boss beside it.
class BossRetryHabit : public BotHabit {
public:
    bool Act(BotTurn& turn) override;
};

}  // namespace ruvi
