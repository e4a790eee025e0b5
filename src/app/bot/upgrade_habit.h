#pragma once

#include "app/bot/bot_habit.h"

namespace ruvi {

struct UpgradeConfig;

// Every SHOPPING_INTERVAL game seconds, when an upgrade line is affordable, opens the upgrade
// screen from the HUD and buys the cheapest affordable line on its first tab, again and again
// while the money lasts.
class UpgradeHabit : public BotHabit {
public:
    static constexpr float SHOPPING_INTERVAL = 5;

    bool Act(BotTurn& turn) override;
    // The cheapest line offered that the money covers, or nullptr.
    static const UpgradeConfig* CheapestAffordable(const BotTurn& turn);

private:
    float sinceShopping_ = SHOPPING_INTERVAL;
};

}  // namespace ruvi
