#pragma once

#include "app/bot/bot_habit.h"

namespace ruvi {

struct ItemConfig;

// Keeps the items working: opens the item tab of the upgrade screen, and on an item's screen
// levels it up when its copies and the pearls allow, or equips an owned item into a free slot.
class ItemHabit : public BotHabit {
public:
    static constexpr float INTERVAL = 15;

    bool Act(BotTurn& turn) override;
    // An item worth opening now: one to level up, or one to put into a free slot.
    static const ItemConfig* Wanted(const BotTurn& turn);

private:
    float since_ = INTERVAL;
};

}  // namespace ruvi
