#pragma once

#include "app/bot/bot_habit.h"

namespace ruvi {

// Asked after the habits that use the progress screens: when one of those screens is still open
// and none of them wanted it this turn, closes it with its cross, as a person does when done.
class CloseScreensHabit : public BotHabit {
public:
    bool Act(BotTurn& turn) override;
};

}  // namespace ruvi
