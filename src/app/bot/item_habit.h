#pragma once

#include "app/bot/bot_habit.h"

namespace ruvi {

struct ItemConfig;

// Keeps the items working as the policy says: opens the item tab of the upgrade screen and the
// item's screen, levels the item up, or equips it (into the slot the policy picks when all four
// are full, through the slot choice).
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
