#pragma once

#include <vector>

#include "platform/core/component.h"
#include "screens/progress/pearl_shop_page.h"
#include "screens/progress/shop_offer.h"
#include "state/records/game_enums.h"

namespace ruvi {

class PlayerState;
struct BoostConfig;
struct ScreenContext;

// One boost on sale in the boost shop, on its offer row.
class BoostItemMenu : public Component {
public:
    const BoostConfig* boostConfig = nullptr;
    ShopOffer offer;
};

// The boost page of the quick-access bar: gold mode, a two-hour time skip, and banking the
// experience of this run, each for pearls.
class BoostMenu : public PearlShopPage {
public:
    std::vector<BoostItemMenu*> offers;

    // The text key of a boost's name; its description is the key + "Desc".
    static const char* KeyOf(BoostType type);
    void UpdateValues() override;
    void Purchase(int index);
};

}  // namespace ruvi
