/*
 * Lists the store's pearl packs and starts their purchase. The pack index ties everything
 * together: the same number picks the product id, the picture, the name label and the price label.
 * A tap goes through Buy to the store facade, and the result comes back separately through
 * OnPurchase, which plays the effects. The page listens for purchases and language changes only
 * while it is enabled.
 */
#include "screens/progress/pearls_menu.h"

#include "localization/localization.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "scene/effect_spawner.h"
#include "screens/common/screen_context.h"
#include "screens/progress/shop_offer.h"
#include "screens/services/price_text.h"
#include "services/iap_manager.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

namespace {

constexpr Vec2 OFFER_SIZE{900, 230};
// With rows 230 high, a step of 250 leaves a gap of 20 between them.
constexpr float OFFER_STEP = 250;
constexpr std::array<const char*, PearlsMenu::PACK_COUNT> PACK_ART{"icon_pearl", "icon_pearl", "chest_pearls",
                                                                   "chest_pearls"};

}  // namespace

void PearlsMenu::OnEnable() {
    subscriptions_.Add(IAP_Manager::purchaseObservers, static_cast<IPurchaseObserver*>(this));
    Localization::AddObserver(this);
    // Language changes and store prices that arrived while the page was disabled were not seen, so
    // the texts are filled afresh.
    UpdateValues();
}

void PearlsMenu::OnDisable() {
    subscriptions_.Clear();
    Localization::RemoveObserver(this);
}

void PearlsMenu::UpdateValues() {
    for (int i = 0; i < PACK_COUNT; ++i) {
        const StoreProduct* product = IAP_Manager::GetProduct(IAP_Manager::kProductIDConsumables[i]);
        // Before the store is ready a price keeps what it showed.
        if (product == nullptr) continue;
        if (ShadowText* price = prices[i].Get()) price->SetText(PriceText(product->price, product->currency));
        if (ShadowText* name = names[i].Get())
            name->SetText(Localization::GetStringWithInt("storePearlPack", product->pearls));
    }
}

void PearlsMenu::Buy(int index) {
    // The index goes straight into the product id array, so one outside 0..3 is dropped here.
    if (index < 0 || index >= PACK_COUNT) return;
    IAP_Manager::BuyProductID(IAP_Manager::kProductIDConsumables[index]);
}

void PearlsMenu::OnPurchase(const std::string& id) {
    for (int i = 0; i < PACK_COUNT; ++i) {
        // Purchases of other products are reported here too; an id that matches no pack has no
        // effect on the page.
        if (id != IAP_Manager::kProductIDConsumables[i]) continue;
        if (EffectSpawner* effects = EffectSpawner::instance; effects != nullptr && prices[i]) {
            // The 10 is the same for the four packs and does not follow the number of pearls
            // bought.
            effects->SpawnPearls(prices[i]->GetTransform().Position(), 10);
            effects->SpawnBanner(Localization::GetString("purchaseDone"));
        }
    }
}

PearlsMenu& BuildPearlShop(const ScreenContext& context, GameObject& page) {
    auto& shop = page.AddComponent<PearlsMenu>();
    shop.context = &context;
    for (int i = 0; i < PearlsMenu::PACK_COUNT; ++i) {
        const UiPlace place{{0.5f, 1}, {0, -20 - OFFER_STEP * static_cast<float>(i)}, OFFER_SIZE};
        ShopOffer offer = UiShopOffer(context, page, IAP_Manager::kProductIDConsumables[i], place, PACK_ART[i]);
        // A store price, not pearls: no pearl mark, the label across the button.
        offer.buy->GetGameObject().Find("Pearl")->SetActive(false);
        // UiShopOffer shifts the label right to make room for the pearl; with the pearl hidden,
        // the label goes back to the middle.
        offer.price->GetComponent<RectTransform>()->SetAnchoredPosition({0, 2});
        offer.detail->GetGameObject().SetActive(false);
        // `i` is captured by value, so the listener keeps its own pack number after the loop moves
        // on.
        offer.buy->AddListener([&shop, i] { shop.Buy(i); });
        shop.prices[i] = offer.price;
        shop.names[i] = offer.name;
    }
    return shop;
}

}  // namespace ruvi
