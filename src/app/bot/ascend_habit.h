#pragma once

#include "app/bot/bot_habit.h"

namespace ruvi {

class PlayerState;

// Goes home once the experience of the run would multiply the reward of every fish by
// REWARD_FACTOR or more: the map from the HUD, its Collect button, then the home screen's confirm.
class AscendHabit : public BotHabit {
public:
    static constexpr double REWARD_FACTOR = 1.5;

    bool Act(BotTurn& turn) override;
    static bool Worthwhile(const PlayerState& state);
};

}  // namespace ruvi
