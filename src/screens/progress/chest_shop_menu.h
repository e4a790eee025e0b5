#pragma once

#include <string>
#include <vector>

#include "localization/localization_observer.h"
#include "platform/core/component.h"
#include "screens/progress/shop_offer.h"
#include "state/observer_subscriptions.h"
#include "state/state_observers.h"

namespace ruvi {

class PlayerState;
struct ChestConfig;
struct ScreenContext;

// One chest on sale in the chest shop, on its offer row.
class ChestShopItemMenu : public Component {
public:
    const ChestConfig* chestConfig = nullptr;
    ShopOffer offer;
};

// The item boxes page of the quick-access bar: item chests for pearls. A bought chest joins the
// player's chests ready to open for free, and its chest screen opens at once.
class ChestShopMenu : public Component, public IPearlResourceObserver, public ILocalizationObserver {
public:
    const ScreenContext* context = nullptr;
    PlayerState* playerState = nullptr;
    std::vector<ChestShopItemMenu*> offers;

    // "Items: 2-3": the counts a purchase can really draw.
    static std::string ItemsText(const ChestConfig& chest);
    void UpdateValues();
    void Purchase(int index);
    void OnPearlResourceChange(int value) override;
    void Localize() override { UpdateValues(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ObserverSubscriptions subscriptions_;
};

}  // namespace ruvi
