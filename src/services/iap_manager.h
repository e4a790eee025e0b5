#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/services/in_app_store.h"
#include "services/purchase_observer.h"
#include "state/observer_list.h"
#include "state/observer_subscriptions.h"
#include "state/purchase_delivery.h"
#include "state/state_observers.h"

namespace ruvi {

class PlayerState;

// The game's side of the in-app store: it starts purchases of the four pearl packs and credits
// every paid purchase exactly once, whether or not a shop screen is open, including purchases
// paid in an earlier run and not delivered then (the game closed or crashed in between); those
// are delivered once the saved state has been restored. The store is told a purchase is complete
// only after its pearls are on disk (see PurchaseDelivery).
class IAP_Manager : public Component, public IStoreListener, public IStateObserver {
public:
    static constexpr std::array<const char*, 4> kProductIDConsumables{"quorvel_1", "quorvel_2", "quorvel_3",
                                                                      "quorvel_4"};
    static inline IAP_Manager* instance = nullptr;
    static inline ObserverList<IPurchaseObserver> purchaseObservers;

    IInAppStore* store = nullptr;
    PlayerState* playerState = nullptr;

    // The store's product, or nullptr before the store is ready or for an unknown id.
    static const StoreProduct* GetProduct(const std::string& productId);
    static void BuyProductID(const std::string& productId);

    void OnPurchasePaid(const StorePurchase& purchase) override;
    void OnPurchaseFailed(const std::string& productId, const std::string& reason) override;
    void OnStateInit() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update(float dt) override;

private:
    void Deliver(const StorePurchase& purchase);
    void Say(const std::string& text);

    std::optional<PurchaseDelivery> delivery_;
    bool restored_ = false;
    ObserverSubscriptions subscriptions_;
};

}  // namespace ruvi
