#pragma once

#include <string>
#include <vector>

#include "platform/services/in_app_store.h"

namespace ruvi {

class PlayerState;

// Credits the store's paid purchases to the player exactly once, and tells the store a purchase
// is complete only once its pearls are on disk. A credit that a failed write left in memory keeps
// its purchase owed at the store: if the game dies before the save succeeds again, the next start
// delivers it again, and the token saved with the pearls keeps a credit that did reach the disk
// from being given twice.
class PurchaseDelivery {
public:
    // Both must outlive the delivery.
    PurchaseDelivery(PlayerState& state, IInAppStore& store) : state_(state), store_(store) {}

    // Credits `purchase` unless it was credited before. Answers the product when this call
    // credited it; nullptr when it was credited before, or when the store no longer sells the
    // product (the purchase then stays owed: a later catalogue may know it again).
    const StoreProduct* Deliver(const StorePurchase& purchase);
    // Completes the purchases credited while the save was failing, once their pearls are on disk
    // (called every frame).
    void CompleteSaved();
    // Purchases credited whose pearls are not on disk yet.
    const std::vector<std::string>& WaitingForTheDisk() const { return waiting_; }

private:
    PlayerState& state_;
    IInAppStore& store_;
    std::vector<std::string> waiting_;
};

}  // namespace ruvi
