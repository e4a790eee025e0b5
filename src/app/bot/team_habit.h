#pragma once

#include "app/bot/bot_habit.h"

namespace ruvi {

struct TeamMemberConfig;

// When the pearls cover an unlocked member, opens the upgrade screen on its team tab and hires
// (or levels) the cheapest one with its row's price button.
class TeamHabit : public BotHabit {
public:
    static constexpr float INTERVAL = 10;

    bool Act(BotTurn& turn) override;
    static const TeamMemberConfig* CheapestAffordable(const BotTurn& turn);

private:
    float since_ = INTERVAL;
};

}  // namespace ruvi
