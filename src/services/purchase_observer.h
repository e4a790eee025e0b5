#pragma once

#include <string>

namespace ruvi {

// Told by the store facade how a purchase of a pearl pack ended. No-op defaults.
class IPurchaseObserver {
public:
    virtual ~IPurchaseObserver() = default;
    // The pack's pearls have been credited (and saved).
    virtual void OnPurchase(const std::string& /*productId*/) {}
    // Nothing was credited; `reason` is a text key for the player.
    virtual void OnPurchaseFailed(const std::string& /*productId*/, const std::string& /*reason*/) {}
};

}  // namespace ruvi
