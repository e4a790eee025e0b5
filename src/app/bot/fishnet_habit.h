#pragma once

#include "app/bot/bot_habit.h"

namespace ruvi {

// Empties the fishnet once it is full: a tap on its button in the event strip, the claim on the
// fishnet screen, then the screen's close cross.
class FishnetHabit : public BotHabit {
public:
    bool Act(BotTurn& turn) override;
};

}  // namespace ruvi
