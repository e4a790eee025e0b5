#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "screens/progress/pearl_shop_page.h"
#include "screens/progress/shop_offer.h"

namespace ruvi {

class PlayerState;
struct ChestConfig;
struct ScreenContext;

// One chest on sale in the chest shop, on its offer row.
class ChestShopItemMenu : public Component {
public:
    const ChestConfig* chestConfig = nullptr;
    ShopOffer offer;
};

// The item boxes page of the quick-access bar: item chests for pearls. A bought chest joins the
// player's chests ready to open for free, and its chest screen opens at once.
class ChestShopMenu : public PearlShopPage {
public:
    std::vector<ChestShopItemMenu*> offers;

    // "Items: 2-3": the counts a purchase can really draw.
    static std::string ItemsText(const ChestConfig& chest);
    void UpdateValues() override;
    void Purchase(int index);
};

}  // namespace ruvi
