#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "state/observer_subscriptions.h"
#include "state/state_observers.h"

namespace ruvi {

class Button;
class GameObject;
class Image;
class IRandomSource;
class PlayerState;
class ProgressBar;
class PopupFrame;
class ShadowText;
class SoundService;
struct ItemConfig;
struct ScreenContext;

// The item screen ("Item Upgrade Menu" in "Fisher"), over the upgrade screen: one item with its
// level, its copies against the next level, its effects, EQUIP / UNEQUIP and LEVEL UP. A level-up
// pays its pearls and takes its copies in one step, or does nothing. Equipping with all four slots
// full hands the item to the upgrade screen, where the player taps the slot to replace.
class ItemItemMenu : public Component, public IItemObserver, public ISlotObserver, public IPearlResourceObserver {
public:
    static constexpr const char* NAME = "Item Upgrade Menu";
    // The one screen, set when it is built.
    static ItemItemMenu* instance;

    ~ItemItemMenu() override;

    PlayerState* playerState = nullptr;
    SoundService* sound = nullptr;
    IRandomSource* random = nullptr;
    Handle<PopupFrame> frame;
    const ItemConfig* itemConfig = nullptr;
    Handle<Image> itemImage;
    Handle<ShadowText> levelText;
    Handle<ProgressBar> progress;
    Handle<GameObject> levelUp;
    Handle<Button> equipedButton;
    Handle<ShadowText> equipedText;
    Handle<Button> levelButton;
    Handle<ShadowText> levelButtonText;
    Handle<ShadowText> levelPriceText;  // pearls the next level costs
    Handle<GameObject> levelPriceIcon;
    Handle<ShadowText> equipHint;  // why EQUIP is off before the first level
    Handle<ShadowText> titleText;
    Handle<ShadowText> descText;
    Handle<ShadowText> upgradesText;

    void Open(const ItemConfig& item);
    void UpdateData(const ItemConfig& item);
    void Equip();
    void LevelUp();

    void OnItemUpgrade(const ItemConfig& item) override;
    void OnSlot(int index) override;
    void OnPearlResourceChange(int value) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ObserverSubscriptions subs_;
};

ItemItemMenu& BuildItemItemMenu(const ScreenContext& context);

}  // namespace ruvi
