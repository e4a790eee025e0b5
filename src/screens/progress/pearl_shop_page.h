#pragma once

#include "localization/localization_observer.h"
#include "platform/core/component.h"
#include "state/observer_subscriptions.h"
#include "state/state_observers.h"

namespace ruvi {

class PlayerState;
struct ScreenContext;

// A page of the quick-access bar that sells for pearls: while it is shown it refreshes its offers
// whenever the pearls or the language change.
class PearlShopPage : public Component, public IPearlResourceObserver, public ILocalizationObserver {
public:
    const ScreenContext* context = nullptr;
    PlayerState* playerState = nullptr;

    virtual void UpdateValues() = 0;
    void OnPearlResourceChange(int /*value*/) override { UpdateValues(); }
    void Localize() override { UpdateValues(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ObserverSubscriptions subscriptions_;
};

}  // namespace ruvi
