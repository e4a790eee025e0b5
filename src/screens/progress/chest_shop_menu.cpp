#include "screens/progress/chest_shop_menu.h"

#include <algorithm>

#include "localization/localization.h"
#include "platform/core/game_object.h"
#include "platform/services/random_source.h"
#include "screens/common/screen_context.h"
#include "state/player_state.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

std::string ChestShopMenu::ItemsText(const ChestConfig& chest) {
    return Localization::GetStringWithString("chestItemsCount", chest.ItemsRange());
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
    if (!playerState->HasPearlResource(chestConfig.purchasePrice)) return;
    PlayPurchaseEffect(*context, item.GetGameObject());
    const PlayerChestPtr chest = playerState->PurchaseChest(chestConfig, context->random);
    UpdateValues();
    if (chest == nullptr) return;

    // Ready to open now: its chest screen comes up as if its event had been tapped.
    const auto& events = playerState->playerEvents;
    auto event =
        std::find_if(events.begin(), events.end(), [&chest](const PlayerEventPtr& e) { return e->eventData == chest; });
    if (event != events.end()) playerState->DispatchEvent(*event);
}

}  // namespace ruvi
