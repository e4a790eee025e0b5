/*
 * Fills a shop page with a column of offers, with one builder for item chests and one for boosts.
 * Both put the menu component on the page, walk the config, and give each offer a widget row, an
 * item component and a buy listener. The number of offers built so far places the row and is
 * passed to Purchase, so it must stay equal to the row's position in shop.offers.
 */
#include "screens/progress/shop_pages.h"

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "screens/common/screen_context.h"
#include "screens/progress/boost_menu.h"
#include "screens/progress/chest_shop_menu.h"
#include "state/player_state.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

namespace {

constexpr Vec2 OFFER_SIZE{900, 250};
constexpr float OFFER_STEP = 275;

UiPlace OfferPlace(int index) {
    // Index 0 sits at y -20 and index 2 at -20 - 275 * 2 = -570. Rows are 250 high, so 25 stays
    // free between them.
    return {{0.5f, 1}, {0, -20 - OFFER_STEP * static_cast<float>(index)}, OFFER_SIZE};
}

const char* BoostArt(BoostType type) {
    switch (type) {
        case BoostType::GOLD:
            return "icon_gold";
        case BoostType::TIME:
            return "icon_time";
        case BoostType::RESTART:
            return "icon_home";
    }
    return "icon_gold";
}

}  // namespace

ChestShopMenu& BuildChestShop(const ScreenContext& context, GameObject& page) {
    auto& shop = page.AddComponent<ChestShopMenu>();
    shop.context = &context;
    shop.playerState = &context.state;
    for (const ChestTemplate& chest : context.config.chests) {
        const ChestConfig& config = chest.chestConfig;
        if (config.type != ChestType::Items || config.purchasePrice <= 0) continue;
        // Counts offers, not config entries, so a skipped chest leaves no hole in the column.
        const int index = static_cast<int>(shop.offers.size());
        ShopOffer offer =
            UiShopOffer(context, page, "Chest" + std::to_string(config.id), OfferPlace(index), config.chestIcon);
        auto& item = offer.root->AddComponent<ChestShopItemMenu>();
        // Points into the config, which must outlive the page.
        item.chestConfig = &config;
        item.offer = offer;
        offer.buy->AddListener([&shop, index] { shop.Purchase(index); });
        shop.offers.push_back(&item);
    }
    return shop;
}

BoostMenu& BuildBoostShop(const ScreenContext& context, GameObject& page) {
    auto& shop = page.AddComponent<BoostMenu>();
    shop.context = &context;
    shop.playerState = &context.state;
    for (const BoostConfig& boost : context.config.boosts) {
        const int index = static_cast<int>(shop.offers.size());
        ShopOffer offer =
            UiShopOffer(context, page, BoostMenu::KeyOf(boost.boostType), OfferPlace(index), BoostArt(boost.boostType));
        auto& item = offer.root->AddComponent<BoostItemMenu>();
        item.boostConfig = &boost;
        item.offer = offer;
        offer.buy->AddListener([&shop, index] { shop.Purchase(index); });
        shop.offers.push_back(&item);
    }
    return shop;
}

}  // namespace ruvi
