#pragma once

#include <memory>

#include "app/bot/bot_habit.h"

namespace ruvi {

struct PlayerChest;

// Opens item chests once they open for free and claims money boxes: the chest's button in the
// event strip, the open (or claim) button, and a tap once every item has flown out. A chest that
// still costs pearls is left to its clock.
class ChestHabit : public BotHabit {
public:
    bool Act(BotTurn& turn) override;

private:
    std::weak_ptr<PlayerChest> shown_;  // the chest whose button it tapped last
};

}  // namespace ruvi
