/*
 * Credits bought pearls once per remembered purchase token, asks for the save to reach disk before
 * observers hear of it, and lets callers ask whether the file is saved.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/stores/save_store.h"
#include "state/player_state.h"
#include "state/save_keys.h"

namespace ruvi {

using namespace save_keys;

namespace {

// The newest tokens are kept; a store forgets a purchase long before.
constexpr size_t DELIVERED_KEPT = 200;

}  // namespace

bool PlayerState::RewardPurchasedPearls(int value, const std::string& token) {
    auto delivered = services.saveStore->Load<std::vector<std::string>>(PEARL_FILE, DELIVERED_PURCHASES, {});
    if (std::find(delivered.begin(), delivered.end(), token) != delivered.end()) return false;
    delivered.push_back(token);
    // New tokens join at the back, so the oldest leave first: 201 entries lose one.
    if (delivered.size() > DELIVERED_KEPT) delivered.erase(delivered.begin(), delivered.end() - DELIVERED_KEPT);
    pearlResource += value;
    // Balance and tokens go to the store in one call; pearls saved without their token would be
    // paid again on redelivery.
    nlohmann::json values = nlohmann::json::object();
    values[PEARL_RESOURCE] = pearlResource;
    values[DELIVERED_PURCHASES] = delivered;
    services.saveStore->SetValues(PEARL_FILE, std::move(values));
    services.saveStore->MustReachDisk();
    pearlResourceObservers.Notify([&](IPearlResourceObserver& o) { o.OnPearlResourceChange(value); });
    return true;
}

bool PlayerState::PurchasedPearlsSaved() {
    return services.saveStore->IsSaved(PEARL_FILE);
}

}  // namespace ruvi
