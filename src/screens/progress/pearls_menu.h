#pragma once

#include <array>

#include "localization/localization_observer.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "services/purchase_observer.h"
#include "state/observer_subscriptions.h"

namespace ruvi {

class ShadowText;
struct ScreenContext;

// The pearl page of the quick-access bar: the four pearl packs of the store with their prices.
// A pack bought flies its pearls to the counter; the store facade credits them (once, screen or
// no screen), so this page only shows the purchase.
class PearlsMenu : public Component, public IPurchaseObserver, public ILocalizationObserver {
public:
    static constexpr int PACK_COUNT = 4;

    const ScreenContext* context = nullptr;
    std::array<Handle<ShadowText>, PACK_COUNT> prices;
    std::array<Handle<ShadowText>, PACK_COUNT> names;

    void UpdateValues();
    void Buy(int index);
    void OnPurchase(const std::string& id) override;
    void Localize() override { UpdateValues(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ObserverSubscriptions subscriptions_;
};

// Builds the page's four pack rows into `page`.
PearlsMenu& BuildPearlShop(const ScreenContext& context, GameObject& page);

}  // namespace ruvi
