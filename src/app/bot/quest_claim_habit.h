#pragma once

#include "app/bot/bot_habit.h"

namespace ruvi {

// Claims every solved quest as a player does: a tap on the quest button of the event strip opens
// the reward screen (or it comes up by itself), and a tap on its claim button pays. A quest screen
// that opened instead is closed with its OK button.
class QuestClaimHabit : public BotHabit {
public:
    bool Act(BotTurn& turn) override;
};

}  // namespace ruvi
