/*
 * Fills the chest offers with their names, item counts and prices, and carries out a purchase.
 * UpdateValues repaints the rows from each offer's config and the player's pearls; Purchase runs
 * it again once the chest is bought, and only then dispatches the chest's event.
 */
#include "screens/progress/chest_shop_menu.h"

#include <algorithm>

#include "hud/shadow_text.h"
#include "localization/localization.h"
#include "platform/core/game_object.h"
#include "platform/services/random_source.h"
#include "screens/common/screen_context.h"
#include "state/player_state.h"

namespace ruvi {

std::string ChestShopMenu::ItemsText(const ChestConfig& chest) {
    // The draw takes min up to max - 1 items (min alone when they meet).
    const int most = chest.max > chest.min ? chest.max - 1 : chest.min;
    // With min 2 and max 4, `most` is 3 and the range reads "2-3"; with min 2 and max 3 it is 2,
    // so a plain "2" is written.
    const std::string range =
        most > chest.min ? std::to_string(chest.min) + "-" + std::to_string(most) : std::to_string(chest.min);
    return Localization::GetStringWithString("chestItemsCount", range);
}

void ChestShopMenu::UpdateValues() {
    for (const ChestShopItemMenu* item : offers) {
        const ChestConfig& chest = *item->chestConfig;
        item->offer.Refresh(chest.purchasePrice, playerState->pearlResource);
        if (ShadowText* name = item->offer.name.Get())
            name->SetText(Localization::GetString("chestName" + std::to_string(chest.id)));
        if (ShadowText* detail = item->offer.detail.Get()) detail->SetText(ItemsText(chest));
    }
}

void ChestShopMenu::Purchase(int index) {
    if (index < 0 || index >= static_cast<int>(offers.size())) return;
    ChestShopItemMenu& item = *offers[index];
    const ChestConfig& chestConfig = *item.chestConfig;
    // Comes before the effect, so a chest the player cannot pay for neither plays nor changes
    // anything.
    if (!playerState->HasPearlResource(chestConfig.purchasePrice)) return;
    PlayPurchaseEffect(*context, item.GetGameObject());
    const PlayerChestPtr chest = playerState->PurchaseChest(chestConfig, context->random);
    UpdateValues();
    if (chest == nullptr) return;

    // Ready to open now: its chest screen comes up as if its event had been tapped.
    const auto& events = playerState->playerEvents;
    // The event is found through the chest it carries, the very one PurchaseChest returned.
    auto event =
        std::find_if(events.begin(), events.end(), [&chest](const PlayerEventPtr& e) { return e->eventData == chest; });
    if (event != events.end()) playerState->DispatchEvent(*event);
}

}  // namespace ruvi
