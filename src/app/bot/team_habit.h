#pragma once

#include "app/bot/bot_habit.h"

namespace ruvi {

// When the policy picks a member (the cheapest unlocked one the pearls cover), opens the upgrade
// screen on its team tab and hires or levels it with its row's price button.
class TeamHabit : public BotHabit {
public:
    static constexpr float INTERVAL = 10;

    bool Act(BotTurn& turn) override;

private:
    float since_ = INTERVAL;
};

}  // namespace ruvi
