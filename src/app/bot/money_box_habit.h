#pragma once

#include "app/bot/bot_habit.h"

namespace ruvi {

// Takes the money of a money box whose screen is open, with the plain claim button, as the
// simulator's player does; a box left unclaimed would keep its screen over the water for good.
class MoneyBoxHabit : public BotHabit {
public:
    bool Act(BotTurn& turn) override;
};

}  // namespace ruvi
