/*
 * Fills the rows of the boost page and carries out a purchase. UpdateValues sets each row against
 * the current pearls; Purchase checks index and price, then spends and applies the boost within
 * one commit, and refreshes the rows because the balance has changed. Every offer needs its
 * boostConfig, and the page its playerState and context, before either runs.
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
    // Reached only by a value outside the named cases, which then borrows the gold texts.
    return "boostGold";
}

void BoostMenu::UpdateValues() {
    for (const BoostItemMenu* item : offers) {
        const BoostConfig& boost = *item->boostConfig;
        item->offer.Refresh(boost.price, playerState->pearlResource);
        const std::string key = KeyOf(boost.boostType);
        if (ShadowText* name = item->offer.name.Get()) name->SetText(Localization::GetString(key));
        if (ShadowText* detail = item->offer.detail.Get()) {
            // Every description is formatted with the same number, the experience that RESTART
            // would bank now.
            detail->SetText(Localization::GetStringWithInt(key + "Desc", playerState->GetExpNext()));
        }
    }
}

void BoostMenu::Purchase(int index) {
    if (index < 0 || index >= static_cast<int>(offers.size())) return;
    BoostItemMenu& item = *offers[index];
    const BoostConfig& boost = *item.boostConfig;
    // Too few pearls end the purchase before the effect and the commit, so nothing changes.
    if (!playerState->HasPearlResource(boost.price)) return;
    PlayPurchaseEffect(*context, item.GetGameObject());
    // The price and what the boost changes reach the disk as one commit.
    const CommitScope commit = playerState->SaveTogether();
    playerState->SpendPearlResource(boost.price);
    switch (boost.boostType) {
        case BoostType::RESTART:
            // The gain is added before expNext is cleared, so clearing cannot affect it: 100 exp
            // and a gain of 40 give 140.
            playerState->exp += playerState->GetExpNext();
            playerState->expNext = 0;
            playerState->SaveState();
            playerState->RestoreState();
            break;
        case BoostType::TIME:
            playerState->Time();
            break;
        case BoostType::GOLD:
            playerState->Gold();
            break;
    }
    UpdateValues();
}

}  // namespace ruvi
