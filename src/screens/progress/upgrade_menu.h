#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "state/observer_subscriptions.h"
#include "state/records/game_enums.h"
#include "state/state_observers.h"

namespace ruvi {

class CanvasGroup;
class EquipedItem;
class Sequence;
class TeamMenuItem;
class UnequipedItem;
class UpgradeMenuItem;
class GameObject;
class PlayerState;
class PopupFrame;
class RowList;
struct TeamMemberConfig;
class ShadowText;
class SoundService;
class IRandomSource;
class TabStrip;
struct GlobalConfig;
struct ItemConfig;
struct ScreenContext;
struct UpgradeData;

// The upgrade screen ("Upgrades" in "Fisher"): three tabs sharing one place, upgrade lines for
// money, the team for pearls and the items with their four slots. Rows are rebuilt whenever a tab
// is shown and after every purchase; while the screen is open the rows follow money and pearls, so
// a price turns affordable the moment the money is there. Picking a slot for an item (the item
// screen hands over when every slot is full) ends when the screen closes.
class UpgradeMenu : public Component,
                    public ISlotObserver,
                    public IItemObserver,
                    public IMainResourceObserver,
                    public IPearlResourceObserver {
public:
    static constexpr const char* NAME = "Upgrades";
    static constexpr int TAB_COUNT = 3;
    static constexpr float BUY_FADE = 0.35f;
    static constexpr float BUY_EFFECT = 0.4f;  // grow and shrink, then the rebuild

    // The one screen, set when it is built.
    static UpgradeMenu* instance;

    ~UpgradeMenu() override;

    PlayerState* playerState = nullptr;
    const GlobalConfig* globalConfig = nullptr;
    SoundService* sound = nullptr;
    IRandomSource* random = nullptr;
    Handle<PopupFrame> frame;
    Handle<TabStrip> tabs;
    std::array<Handle<GameObject>, TAB_COUNT> tabsContents;
    std::array<Handle<RowList>, TAB_COUNT> itemRoot;
    std::array<Handle<EquipedItem>, 4> slots;
    Handle<GameObject> equipPanel;
    Handle<ShadowText> equipText;

    // Opens on the tab shown last.
    void Show();
    void SetTab(int tab);
    // Tabs 1 and 2 are offered from the fourth and the sixth claimed quest on.
    void UpdateVisibility();
    void EquipSelector(const ItemConfig& itemConfig);
    void CancelEquip();
    // In slot-choosing mode equips into the slot; otherwise opens the item in it.
    void EquipItem(int slot);
    void Close();
    // The rows are built with the context's widgets and sounds; it outlives the scene.
    void SetContext(const ScreenContext& context) { context_ = &context; }
    void OnTabTapped(int tab);

    int ActiveTab() const { return activeTab_; }
    bool IsEquipMode() const { return isEquipMode_; }
    const ItemConfig* EquipingItem() const { return equipItem_; }
    // The rows (cells on tab 2) of a tab as last built.
    std::vector<GameObject*> Rows(int tab) const;

    // The text of one upgrade effect: the localized text of its type with the value in place of
    // "<value>"; Damage with Add shows two decimals, every other type a whole number.
    static std::string GetUpgradeText(UpgradeType upgradeType, double upgradeValue, UpgradeAffectType upgradeAffect);
    // The texts of every effect, one per line, with the values as the state shows them.
    static std::string GetEffectsText(const PlayerState& state, const std::vector<UpgradeData>& upgrades);
    // "Requires location level 2" for a member who joins once the second level is reached.
    static std::string RequiredLevelText(const TeamMemberConfig& member);
    // What a member's or an item's effects give at `level`, and with `hasNext` what the next
    // level gives: "Fish value +10% → +20%", a line per effect.
    static std::string GetLevelEffectsText(const PlayerState& state, const std::vector<UpgradeData>& upgrades,
                                           int level, bool hasNext);

    void OnSlot(int index) override;
    void OnItemUpgrade(const ItemConfig& itemConfig) override;
    void OnMainResourceChange(double value) override;
    void OnPearlResourceChange(int value) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FillItems();
    void FillUpgrades(RowList& list);
    void FillMembers(RowList& list);
    void FillCells(RowList& list);
    void UpdateSlots();
    void RefreshPrices();
    void BuyUpgrade(UpgradeMenuItem& row);
    void BuyMember(TeamMenuItem& row);
    // Fades the row out while it grows and shrinks to endScale, then rebuilds the tab.
    void PlayBuyEffect(GameObject& row, CanvasGroup& group, float endScale, Sequence& effect);

    const ScreenContext* context_ = nullptr;
    std::vector<Handle<UnequipedItem>> unequipedItems_;
    bool selecting_ = false;
    bool keepScroll_ = false;

    int activeTab_ = 0;
    bool isEquipMode_ = false;
    const ItemConfig* equipItem_ = nullptr;
    ObserverSubscriptions subs_;
};

// Builds the upgrade screen on the context's popup canvas and registers it.
UpgradeMenu& BuildUpgradeMenu(const ScreenContext& context);

}  // namespace ruvi
