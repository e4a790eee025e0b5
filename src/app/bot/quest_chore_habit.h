#pragma once

#include "app/bot/bot_habit.h"

namespace ruvi {

// Finishes the quests nothing in the water advances, as a player would: the quest button opens
// the quest screen, whose Rate button leads to the rating screen (five stars, send) and whose Skip
// button skips a quest that may be skipped. Visits are spaced, so a screen that does not answer
// never keeps the bot from fishing.
class QuestChoreHabit : public BotHabit {
public:
    static constexpr float VISIT_INTERVAL = 10;

    bool Act(BotTurn& turn) override;

private:
    float sinceVisit_ = VISIT_INTERVAL;
};

}  // namespace ruvi
