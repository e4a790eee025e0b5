#pragma once

#include "app/bot/bot_habit.h"

namespace ruvi {

// Goes home when the policy finds the ascent worth taking (the run has stalled and the banked
// experience would multiply what a fish pays by PlayPolicy::ASCENT_GAIN): the map from the HUD,
// its Collect button, then the home screen's confirm.
class AscendHabit : public BotHabit {
public:
    bool Act(BotTurn& turn) override;

private:
    int lastLevel_ = -1;
    float sinceTravel_ = 0;
};

}  // namespace ruvi
