#pragma once

#include <vector>

#include "localization/localization_observer.h"
#include "platform/core/component.h"
#include "screens/progress/shop_offer.h"
#include "state/observer_subscriptions.h"
#include "state/records/game_enums.h"
#include "state/state_observers.h"

namespace ruvi {

class PlayerState;
struct BoostConfig;
struct ScreenContext;

// One boost on sale in the boost shop, on its offer row.
class BoostItemMenu : public Component {
public:
    const BoostConfig* boostConfig = nullptr;
    ShopOffer offer;
};

// The boost page of the quick-access bar: gold mode, a two-hour time skip, and banking the
// experience of this run, each for pearls.
class BoostMenu : public Component, public IPearlResourceObserver, public ILocalizationObserver {
public:
    const ScreenContext* context = nullptr;
    PlayerState* playerState = nullptr;
    std::vector<BoostItemMenu*> offers;

    // The text key of a boost's name; its description is the key + "Desc".
    static const char* KeyOf(BoostType type);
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
