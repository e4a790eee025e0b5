#pragma once

#include "app/bot/bot_habit.h"

namespace ruvi {

// Every PlayPolicy::SHOPPING_INTERVAL game seconds, when the policy picks an upgrade line (the
// cheapest affordable one), opens the upgrade screen from the HUD and buys it on the first tab,
// again and again while the money lasts.
class UpgradeHabit : public BotHabit {
public:
    bool Act(BotTurn& turn) override;

private:
    float sinceShopping_ = 0;
};

}  // namespace ruvi
