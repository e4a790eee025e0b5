/*
 * Works out the next tap from the screen on top and the policy's answer, so no step of the path is
 * stored and just the visit timer lasts between turns. With no popup it opens the upgrade screen,
 * there it goes to tab 2 and taps the wanted item's row, and on the item's own screen it levels
 * up, equips or closes. When the upgrade screen is asking for a slot, that choice comes before the
 * tabs.
 */
#include "app/bot/item_habit.h"

#include "app/bot/screen_taps.h"
#include "app/game_session.h"
#include "platform/core/game_object.h"
#include "platform/headless/scripted_pointer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "screens/progress/item_item_menu.h"
#include "screens/progress/upgrade_menu.h"
#include "screens/progress/upgrade_rows.h"
#include "sim/play_policy.h"
#include "state/unlocks.h"
#include "ui_kit/popup_frame.h"

namespace ruvi {

const ItemConfig* ItemHabit::Wanted(const BotTurn& turn) {
    const PlayerState& state = turn.session.State();
    // The item tab shows from the sixth claimed quest on.
    if (!unlocks::IsOpen(state, unlocks::ITEMS)) return nullptr;
    // Levelling comes before equipping: an item is offered for a slot only when the policy has
    // none to level up.
    if (const ItemConfig* item = PlayPolicy::ItemToLevelUp(state)) return item;
    return PlayPolicy::ItemToEquip(state).first;
}

bool ItemHabit::Act(BotTurn& turn) {
    since_ += turn.dt;
    if (!turn.pointer.Done()) return false;
    const PlayerState& state = turn.session.State();
    const auto [toEquip, slot] = PlayPolicy::ItemToEquip(state);
    ItemItemMenu* screen = ItemItemMenu::instance;
    if (screen != nullptr && bot::IsTop(turn.session, ItemItemMenu::NAME) && screen->itemConfig != nullptr) {
        const ItemConfig& shown = *screen->itemConfig;
        // One action per turn: levels are bought until the item can't take another or the button
        // can't be tapped, then the item is equipped if it is the policy's pick, and otherwise the
        // screen is closed.
        if (state.CanLevelUpItem(shown) && bot::CanTap(screen->levelButton.Get())) {
            bot::Tap(turn, screen->levelButton->GetGameObject());
        } else if (&shown == toEquip && bot::CanTap(screen->equipedButton.Get())) {
            bot::Tap(turn, screen->equipedButton->GetGameObject());
        } else {
            bot::Tap(turn, *screen->frame->panel->Find("Close"));
        }
        return true;
    }
    const ItemConfig* item = Wanted(turn);
    if (item == nullptr) return false;
    if (bot::TopPopup(turn.session) == nullptr) return bot::OpenUpgrades(turn, since_, INTERVAL);
    UpgradeMenu* menu = bot::TopUpgradeMenu(turn.session);
    if (menu == nullptr) return false;
    if (menu->IsEquipMode()) {
        // The policy's slot belongs to the item it picked; for another item, or a negative slot,
        // the first slot is taken so that the choice still gets an answer.
        const int target = menu->EquipingItem() == toEquip && slot >= 0 ? slot : 0;
        bot::Tap(turn, menu->slots[static_cast<size_t>(target)]->GetGameObject());
        return true;
    }
    if (bot::ShowUpgradeTab(turn, *menu, 2)) return true;
    for (GameObject* cell : menu->Rows(2)) {
        const auto* shown = cell->GetComponent<UnequipedItem>();
        if (shown != nullptr && shown->itemConfig == item) {
            bot::Tap(turn, *cell);
            return true;
        }
    }
    return false;
}

}  // namespace ruvi
