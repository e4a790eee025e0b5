#pragma once

#include "app/bot/bot_habit.h"

namespace ruvi {

// Every SHOPPING_INTERVAL game seconds, when the anchor button is there and the pearls pay for
// gold mode (and it is not running), opens the quick-access bar, goes to the boosts, buys gold
// mode and closes the bar: one tap per turn, each once the last has played out.
class BoostHabit : public BotHabit {
public:
    static constexpr float SHOPPING_INTERVAL = 20;
    static constexpr int SETTLE_FRAMES = 20;

    bool Act(BotTurn& turn) override;

private:
    enum class Step { IDLE, OPEN_BOOSTS, BUY, CLOSE };
    float sinceShopping_ = 0;
    Step step_ = Step::IDLE;
};

}  // namespace ruvi
