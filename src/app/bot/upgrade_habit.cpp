#include "app/bot/upgrade_habit.h"

#include "app/game_session.h"
#include "sim/play_policy.h"

namespace ruvi {

bool UpgradeHabit::Act(BotTurn& turn) {
    sinceShopping_ += turn.dt;
    if (sinceShopping_ < PlayPolicy::SHOPPING_INTERVAL) return false;
    sinceShopping_ = 0;
    PlayerState& state = turn.session.State();
    // Stands in for the upgrade screen's buy buttons until that screen is there.
    while (const UpgradeConfig* cheapest = PlayPolicy::CheapestUpgrade(state)) state.PurchaseUpgrade(*cheapest);
    return false;
}

}  // namespace ruvi
