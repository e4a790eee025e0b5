/*
 * Carries a purchase from the buy request to the credited pearls. The store reports a payment
 * through the listener, Deliver passes it to the delivery and spreads the news, and Update later
 * lets the delivery complete it at the store. The static functions reach the component through
 * `instance`, so they find nothing before Awake.
 */
#include "services/iap_manager.h"

#include <spdlog/spdlog.h>

#include "localization/localization.h"
#include "platform/core/scene.h"
#include "platform/ui/notice_sink.h"
#include "services/ads_analytics_manager.h"
#include "state/player_state.h"

namespace ruvi {

namespace {

constexpr float NOTICE_TIME = 4;

}  // namespace

void IAP_Manager::Awake() {
    instance = this;
    // Created before the two registrations below, because both kinds of callback can lead to
    // Deliver, which uses it unchecked.
    if (store != nullptr) delivery_.emplace(*playerState, *store);
    subscriptions_.Add(playerState->stateObservers, static_cast<IStateObserver*>(this));
    if (store != nullptr) store->SetListener(this);
}

void IAP_Manager::OnDestroy() {
    if (store != nullptr) store->SetListener(nullptr);
    // A manager that published itself later stays in place.
    if (instance == this) instance = nullptr;
}

const StoreProduct* IAP_Manager::GetProduct(const std::string& productId) {
    if (instance == nullptr || instance->store == nullptr || !instance->store->IsReady()) return nullptr;
    return instance->store->GetProduct(productId);
}

void IAP_Manager::BuyProductID(const std::string& productId) {
    if (instance == nullptr || instance->store == nullptr) {
        spdlog::warn("store: no store to buy {} from", productId);
        return;
    }
    instance->store->Buy(productId);
}

void IAP_Manager::OnStateInit() {
    restored_ = true;
    // Paid in an earlier run and never delivered.
    for (const StorePurchase& owed : store->Owed()) Deliver(owed);
}

void IAP_Manager::OnPurchasePaid(const StorePurchase& purchase) {
    // Before the restore the pearls in memory are not the saved ones yet; OnStateInit delivers it.
    if (restored_) Deliver(purchase);
}

void IAP_Manager::Update(float) {
    // Asked on each frame, since the credited pearls may reach the disk some time after Deliver.
    if (delivery_) delivery_->CompleteSaved();
}

void IAP_Manager::Deliver(const StorePurchase& purchase) {
    // On a null result nothing is announced: no analytics, no notice, no observers.
    if (const StoreProduct* product = delivery_->Deliver(purchase)) {
        if (AdsAnalyticsManager::instance != nullptr) {
            AdsAnalyticsManager::instance->Purchase(product->id, product->currency, static_cast<float>(product->price));
        }
        // Only a free product gets this notice; observers hear of both kinds.
        if (product->IsFree()) Say(Localization::GetStringWithInt("storeDelivered", product->pearls));
        purchaseObservers.Notify([&](IPurchaseObserver& o) { o.OnPurchase(product->id); });
    }
}

void IAP_Manager::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    // The reason doubles as the text key: the player sees its translation, the observers get it
    // raw.
    Say(Localization::GetString(reason));
    purchaseObservers.Notify([&](IPurchaseObserver& o) { o.OnPurchaseFailed(productId, reason); });
}

void IAP_Manager::Say(const std::string& text) {
    if (INoticeSink* board = GetScene().FindService<INoticeSink>()) board->Post(text, NOTICE_TIME);
}

}  // namespace ruvi
