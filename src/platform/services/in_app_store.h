#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ruvi {

// The ISO 4217 code for "no currency is involved": the price of a product a demo store gives away.
inline constexpr const char* NO_CURRENCY = "XXX";

// A consumable product as the store sells it.
struct StoreProduct {
    std::string id;
    int pearls = 0;         // what the game credits for it
    double price = 0;       // in the store's currency, as the store shows it
    std::string currency;   // ISO code, "USD"; NO_CURRENCY when nothing is charged

    bool IsFree() const { return currency == NO_CURRENCY; }
};

// A purchase the store has been paid for and that the game must deliver.
struct StorePurchase {
    std::string token;      // the store's own id of this purchase
    std::string productId;
};

// Told by the store how purchases end. A paid purchase stays owed (and comes again at the next
// start) until the game calls Complete with its token.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnPurchasePaid(const StorePurchase& purchase) = 0;
    // Cancelled by the player, declined by the store, or the product is unknown; `reason` is
    // written for the player.
    virtual void OnPurchaseFailed(const std::string& productId, const std::string& reason) = 0;
};

// The store's own confirmation step (its payment sheet): asks the player to confirm a product
// and answers once.
class IPurchaseSheet {
public:
    virtual ~IPurchaseSheet() = default;
    virtual void Ask(const StoreProduct& product, std::function<void(bool confirmed)> answer) = 0;
};

// An in-app store of consumable products.
class IInAppStore {
public:
    virtual ~IInAppStore() = default;
    virtual bool IsReady() const = 0;
    // nullptr when the store does not sell it (or is not ready).
    virtual const StoreProduct* GetProduct(const std::string& productId) const = 0;
    virtual void SetListener(IStoreListener* listener) = 0;
    // Starts a purchase; the listener hears how it ends.
    virtual void Buy(const std::string& productId) = 0;
    // Purchases paid for and not yet completed (from an earlier run too).
    virtual std::vector<StorePurchase> Owed() const = 0;
    // The purchase is delivered: the store forgets it.
    virtual void Complete(const std::string& token) = 0;
};

}  // namespace ruvi
