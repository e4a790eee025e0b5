/*
 * Looks up a paid purchase's product, credits its pearls, then completes it at the store by one of
 * two paths. Deliver completes it at once if the state reports the pearls saved; otherwise its
 * token waits in waiting_. CompleteSaved later completes and clears the whole list.
 */
#include "state/purchase_delivery.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "state/player_state.h"

namespace ruvi {

const StoreProduct* PurchaseDelivery::Deliver(const StorePurchase& purchase) {
    const StoreProduct* product = store_.GetProduct(purchase.productId);
    if (product == nullptr) {
        spdlog::error("store: paid purchase {} is for {}, which the store no longer sells; it stays owed",
                      purchase.token, purchase.productId);
        return nullptr;
    }
    const bool credited = state_.RewardPurchasedPearls(product->pearls, purchase.token);
    // Runs even when credited is false, so a purchase delivered a second time is still completed,
    // or keeps its single place in the list, though the caller gets nullptr.
    if (state_.PurchasedPearlsSaved()) {
        store_.Complete(purchase.token);
    } else if (std::find(waiting_.begin(), waiting_.end(), purchase.token) == waiting_.end()) {
        spdlog::warn("store: the pearls of purchase {} are not saved yet; it stays owed until they are",
                     purchase.token);
        waiting_.push_back(purchase.token);
    }
    return credited ? product : nullptr;
}

void PurchaseDelivery::CompleteSaved() {
    // The saved check takes no token: one yes covers every waiting purchase.
    if (waiting_.empty() || !state_.PurchasedPearlsSaved()) return;
    for (const std::string& token : waiting_) {
        spdlog::info("store: the pearls of purchase {} are saved now", token);
        store_.Complete(token);
    }
    waiting_.clear();
}

}  // namespace ruvi
