#pragma once

namespace ruvi {

class BoostMenu;
class ChestShopMenu;
class GameObject;
struct ScreenContext;

// The pearl shops build into a page the quick-access bar gives them (a stretched box): one offer
// row per item chest for sale (a purchase price above 0) and one per boost.
ChestShopMenu& BuildChestShop(const ScreenContext& context, GameObject& page);
BoostMenu& BuildBoostShop(const ScreenContext& context, GameObject& page);

}  // namespace ruvi
