/*
 * Buys along the cheapest line in single steps: open the upgrade screen, bring up tab 0, tap the
 * purchase button of that line's row. A busy pointer or no line on offer ends the call early, and
 * the open screen itself tells the next call where to go on.
 */
#include "app/bot/upgrade_habit.h"

#include "app/bot/screen_taps.h"
#include "app/game_session.h"
#include "platform/core/game_object.h"
#include "platform/headless/scripted_pointer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "screens/progress/upgrade_menu.h"
#include "screens/progress/upgrade_rows.h"
#include "sim/play_policy.h"

namespace ruvi {

bool UpgradeHabit::Act(BotTurn& turn) {
    // Counted ahead of the early returns, so time spent on taps or without an affordable line
    // still goes towards the interval.
    sinceShopping_ += turn.dt;
    if (!turn.pointer.Done()) return false;
    const UpgradeConfig* line = PlayPolicy::CheapestUpgrade(turn.session.State());
    if (line == nullptr) return false;
    if (bot::TopPopup(turn.session) == nullptr)
        return bot::OpenUpgrades(turn, sinceShopping_, PlayPolicy::SHOPPING_INTERVAL);
    UpgradeMenu* menu = bot::TopUpgradeMenu(turn.session);
    if (menu == nullptr) return false;
    if (bot::ShowUpgradeTab(turn, *menu, 0)) return true;
    for (GameObject* row : menu->Rows(0)) {
        const auto* item = row->GetComponent<UpgradeMenuItem>();
        if (item != nullptr && item->upgrade == line && bot::CanTap(item->purchaseButton.Get())) {
            bot::Tap(turn, item->purchaseButton->GetGameObject(), bot::SETTLE_FRAMES + 6);
            return true;
        }
    }
    return false;
}

}  // namespace ruvi
