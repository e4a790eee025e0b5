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
    // The pearls and the chest reach the disk as one commit: a crash or a failed write never
    // costs the pearls without the chest, nor gives the chest for free.
    const CommitScope commit = playerState->SaveTogether();
    playerState->SpendPearlResource(chestConfig.purchasePrice);

    auto chest = std::make_shared<PlayerChest>();
    chest->chestConfig = &chestConfig;
    chest->time = 0;
    const int count =
        chestConfig.min >= chestConfig.max ? chestConfig.min : context->random.Range(chestConfig.min, chestConfig.max);
    for (int i = 0; i < count; ++i) chest->items.push_back(playerState->globalConfig->GetRandomItem(context->random));
    playerState->AddChest(chest, true);
    playerState->SaveChests();
    UpdateValues();

    // Ready to open now: its chest screen comes up as if its event had been tapped.
    const auto& events = playerState->playerEvents;
    auto event =
        std::find_if(events.begin(), events.end(), [&chest](const PlayerEventPtr& e) { return e->eventData == chest; });
    if (event != events.end()) playerState->DispatchEvent(*event);
}

}  // namespace ruvi
