/*
 * Fills the boost offers with price, name and description, and sells them for pearls. Purchase
 * takes an index into offers and ends in UpdateValues, since one purchase lowers the pearls that
 * all the other rows are checked against.
 */
#include "screens/progress/boost_menu.h"

#include "hud/shadow_text.h"
#include "localization/localization.h"
#include "platform/core/game_object.h"
#include "screens/common/screen_context.h"
#include "state/player_state.h"

namespace ruvi {

const char* BoostMenu::KeyOf(BoostType type) {
    switch (type) {
        case BoostType::GOLD:
            return "boostGold";
        case BoostType::TIME:
            return "boostTime";
        case BoostType::RESTART:
            return "boostRestart";
    }
    return "boostGold";
}

void BoostMenu::UpdateValues() {
    for (const BoostItemMenu* item : offers) {
        const BoostConfig& boost = *item->boostConfig;
        item->offer.Refresh(boost.price, playerState->pearlResource);
        const std::string key = KeyOf(boost.boostType);
        if (ShadowText* name = item->offer.name.Get()) name->SetText(Localization::GetString(key));
        if (ShadowText* detail = item->offer.detail.Get()) {
            // The next experience goes to every description as its number; for GOLD the key is
            // "boostGoldDesc".
            detail->SetText(Localization::GetStringWithInt(key + "Desc", playerState->GetExpNext()));
        }
    }
}

void BoostMenu::Purchase(int index) {
    // An index outside the list is ignored, as is a boost the player cannot pay for, before any
    // effect plays.
    if (index < 0 || index >= static_cast<int>(offers.size())) return;
    BoostItemMenu& item = *offers[index];
    const BoostConfig& boost = *item.boostConfig;
    if (!playerState->HasPearlResource(boost.price)) return;
    PlayPurchaseEffect(*context, item.GetGameObject());
    playerState->PurchaseBoost(boost);
    UpdateValues();
}

}  // namespace ruvi
