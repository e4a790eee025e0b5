/*
 * Buys a team member in small steps, one per call: open the upgrades, show the team tab, tap the
 * price button. The step reached is not stored; each call works it out from the popup that is on
 * top.
 */
#include "app/bot/team_habit.h"

#include "app/bot/screen_taps.h"
#include "app/game_session.h"
#include "platform/core/game_object.h"
#include "platform/headless/scripted_pointer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "screens/progress/upgrade_menu.h"
#include "screens/progress/upgrade_rows.h"
#include "sim/play_policy.h"
#include "state/unlocks.h"

namespace ruvi {

bool TeamHabit::Act(BotTurn& turn) {
    // Counted before the early returns, so the time also runs while the pointer is busy with an
    // earlier gesture.
    since_ += turn.dt;
    if (!turn.pointer.Done()) return false;
    const PlayerState& state = turn.session.State();
    // The team tab shows from the fourth claimed quest on.
    const TeamMemberConfig* member = unlocks::IsOpen(state, unlocks::TEAM) ? PlayPolicy::CheapestMember(state) : nullptr;
    if (member == nullptr) return false;
    if (bot::TopPopup(turn.session) == nullptr) return bot::OpenUpgrades(turn, since_, INTERVAL);
    UpgradeMenu* menu = bot::TopUpgradeMenu(turn.session);
    if (menu == nullptr) return false;
    if (bot::ShowUpgradeTab(turn, *menu, 1)) return true;
    for (GameObject* row : menu->Rows(1)) {
        const auto* item = row->GetComponent<TeamMenuItem>();
        // The row is matched by the member's address, so the menu and the policy must point into
        // the same config objects.
        if (item != nullptr && item->member == member && bot::CanTap(item->priceButton.Get())) {
            bot::Tap(turn, item->priceButton->GetGameObject(), bot::SETTLE_FRAMES + 6);
            return true;
        }
    }
    return false;
}

}  // namespace ruvi
