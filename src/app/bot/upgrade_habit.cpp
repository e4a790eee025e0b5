#include "app/bot/upgrade_habit.h"

#include "app/game_session.h"

namespace ruvi {

bool UpgradeHabit::Act(BotTurn& turn) {
    sinceShopping_ += turn.dt;
    if (sinceShopping_ < SHOPPING_INTERVAL) return false;
    sinceShopping_ = 0;
    PlayerState& state = turn.session.State();
    // Stands in for the upgrade screen's buy buttons until that screen is there.
    for (;;) {
        const UpgradeConfig* cheapest = nullptr;
        for (const UpgradeConfig& line : turn.session.Config().upgrades) {
            const bool offered = line.boatLevel <= state.boatLevel &&
                                 (line.maxValue == 0 || state.GetUpgradeLevel(line) < line.maxValue);
            if (offered && state.CanPurchaseUpgrade(line) &&
                (cheapest == nullptr || state.GetUpgradePrice(line) < state.GetUpgradePrice(*cheapest))) {
                cheapest = &line;
            }
        }
        if (cheapest == nullptr) return false;
        state.PurchaseUpgrade(*cheapest);
    }
}

}  // namespace ruvi
