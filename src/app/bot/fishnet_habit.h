#pragma once

#include "app/bot/bot_habit.h"

namespace ruvi {

// Empties the fishnet once it is full: a tap on its button in the event strip, the claim on the
// fishnet screen, then the screen's close cross. One claim a visit: a net that fills fast is never
// empty for long, and waiting for it to be would keep the screen open for good.
class FishnetHabit : public BotHabit {
public:
    bool Act(BotTurn& turn) override;

private:
    bool claimed_ = false;
};

}  // namespace ruvi
