#pragma once

#include "app/bot/bot_habit.h"

namespace ruvi {

// Every SHOPPING_INTERVAL game seconds, spends the money on the cheapest upgrade line offered,
// as often as it can.
class UpgradeHabit : public BotHabit {
public:
    static constexpr float SHOPPING_INTERVAL = 5;

    bool Act(BotTurn& turn) override;

private:
    float sinceShopping_ = 0;
};

}  // namespace ruvi
