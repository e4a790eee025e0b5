#pragma once

#include "app/bot/bot_habit.h"

namespace ruvi {

// Spins the lucky wheel while free spins last: the quick-access button, the free spin button on
// the wheel's page, and the bar's close cross once the last spin has paid. While a quest asks for
// spins it also spins for a video, one try per visit (a video not ready sends it back to fishing
// until the next visit).
class WheelHabit : public BotHabit {
public:
    static constexpr float VIDEO_VISIT_INTERVAL = 20;

    bool Act(BotTurn& turn) override;

private:
    float sinceVideoVisit_ = VIDEO_VISIT_INTERVAL;
    bool videoTried_ = false;
};

}  // namespace ruvi
