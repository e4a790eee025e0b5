#pragma once

#include <string>

#include "platform/core/handle.h"

namespace ruvi {

class Button;
class GameObject;
class Image;
class ShadowText;
class TweenManager;
struct ScreenContext;
struct UiPlace;

// One offer of a pearl shop (a chest or a boost): its picture, name and what it gives, and a buy
// button with the price in pearls. The price reads white and the button works exactly while the
// player can pay.
struct ShopOffer {
    Handle<GameObject> root;
    Handle<Button> buy;
    Handle<ShadowText> name;
    Handle<ShadowText> detail;
    Handle<ShadowText> price;

    // Price text, colour and button for `cost` pearls with `pearls` held.
    void Refresh(int cost, int pearls) const;
};

ShopOffer UiShopOffer(const ScreenContext& context, GameObject& parent, const std::string& name, const UiPlace& place,
                      const std::string& picture);

// The shops' purchase effect: the offer swells to 1.3 and back, with the "buy" sound at a pitch
// drawn from 1 to 1.1.
void PlayPurchaseEffect(const ScreenContext& context, GameObject& offer);

}  // namespace ruvi
