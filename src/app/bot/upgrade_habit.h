#pragma once

#include "app/bot/bot_habit.h"

namespace ruvi {

// Every PlayPolicy::SHOPPING_INTERVAL game seconds, spends the money on the cheapest upgrade
// line offered, as often as it can (the policy the balance simulator plays by).
class UpgradeHabit : public BotHabit {
public:
    bool Act(BotTurn& turn) override;

private:
    float sinceShopping_ = 0;
};

}  // namespace ruvi
