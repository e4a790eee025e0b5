#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/tween.h"

namespace ruvi {

class Button;
class CanvasGroup;
class GameObject;
class Image;
class PlayerState;
class ShadowText;
struct ItemConfig;
struct ScreenContext;
struct TeamMemberConfig;
struct UpgradeConfig;

// A row of the upgrade tab: one upgrade line with its price in money. The row's group fades and
// the row pulses when a purchase is made on it (`effect`, killed when a second one starts).
class UpgradeMenuItem : public Component {
public:
    const UpgradeConfig* upgrade = nullptr;
    PlayerState* playerState = nullptr;
    Handle<Image> icon;
    Handle<Image> background;
    Handle<ShadowText> itemName;
    Handle<ShadowText> desc;
    Handle<ShadowText> price;
    Handle<Button> purchaseButton;
    Handle<CanvasGroup> group;
    std::function<void()> clickCallback;
    Sequence effect;

    void Click();
    // The buy button and the price's colour follow the money.
    void Refresh();
};

// A row of the team tab: one member, hired and levelled with pearls. A tap on the row opens the
// member screen unless the member is locked (the best level is below the member's minLevel).
class TeamMenuItem : public Component {
public:
    const TeamMemberConfig* member = nullptr;
    PlayerState* playerState = nullptr;
    Handle<Image> icon;
    Handle<ShadowText> title;
    Handle<ShadowText> desc;
    Handle<Button> priceButton;
    Handle<ShadowText> priceText;
    Handle<GameObject> lockedImage;
    Handle<CanvasGroup> group;
    std::function<void()> clickCallback;
    std::function<void()> upgradeCallback;
    Sequence effect;

    void Upgrade();
    void Click();
    bool IsLocked() const;
    void Refresh();
};

// A cell of the item tab: one item of the game, owned or not, with its level and its copies
// against what the next level needs. A tap opens the item screen.
class UnequipedItem : public Component {
public:
    const ItemConfig* itemConfig = nullptr;
    Handle<Image> image;
    Handle<ShadowText> levelText;
    Handle<ShadowText> countText;
    Handle<GameObject> levelUp;

    void Fill(const PlayerState& state, const ItemConfig& item);
    void OpenItemMenu();
};

// One of the four equip slots at the top of the item tab: the picture of the item in it.
class EquipedItem : public Component {
public:
    int slot = 0;
    Handle<Image> image;
    Handle<Button> button;
};

UpgradeMenuItem& BuildUpgradeMenuItem(const ScreenContext& context, GameObject& row);
TeamMenuItem& BuildTeamMenuItem(const ScreenContext& context, GameObject& row);
UnequipedItem& BuildUnequipedItem(const ScreenContext& context, GameObject& parent, int index);
EquipedItem& BuildEquipedItem(const ScreenContext& context, GameObject& parent, int slot, float x);

}  // namespace ruvi
