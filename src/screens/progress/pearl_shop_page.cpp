/*
 * Keeps a page's offers current by subscribing to pearl and language changes while enabled and
 * dropping both subscriptions when disabled. The refresh in OnEnable catches up on changes missed
 * while hidden, and playerState must be set before then.
 */
#include "screens/progress/pearl_shop_page.h"

#include "localization/localization.h"
#include "state/player_state.h"

namespace ruvi {

void PearlShopPage::OnEnable() {
    subscriptions_.Add(playerState->pearlResourceObservers, static_cast<IPearlResourceObserver*>(this));
    Localization::AddObserver(this);
    UpdateValues();
}

void PearlShopPage::OnDisable() {
    subscriptions_.Clear();
    Localization::RemoveObserver(this);
}

}  // namespace ruvi
