/*
 * Runs the upgrade screen: three tabs of rows rebuilt from the config and the player's state, with
 * purchases and item equipping on top. Tab changes, opening and finished purchases go through
 * SetTab, which settles which tab may show and then refills its list. A purchase changes the state
 * at once, plays an effect on the row, and rebuilds the tab when the effect ends. Between rebuilds
 * the state's observers update existing rows, cells and slots in place. BuildUpgradeMenu must set
 * the state, config and context before the screen is first enabled, because enabling it fills a
 * tab.
 */
#include "screens/progress/upgrade_menu.h"

#include <cassert>

#include "localization/localization.h"
#include "platform/audio/sound_service.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/tween_manager.h"
#include "platform/services/random_source.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_tweens.h"
#include "screens/common/screen_context.h"
#include "screens/progress/item_item_menu.h"
#include "screens/progress/upgrade_rows.h"
#include "state/player_state.h"
#include "state/unlocks.h"
#include "state/util.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/row_list.h"
#include "ui_kit/screen_widgets.h"
#include "ui_kit/shadow_text.h"
#include "ui_kit/tab_strip.h"

namespace ruvi {

UpgradeMenu* UpgradeMenu::instance = nullptr;

namespace {

constexpr Vec2 PANEL_SIZE{1000, 1740};
constexpr float TABS_HEIGHT = 110;
constexpr float CONTENT_TOP = TABS_HEIGHT + 20;
// 28 wider than the rows, which are all 900 wide.
constexpr float LIST_WIDTH = 928;
constexpr float SLOTS_HEIGHT = 230;
constexpr Vec2 UPGRADE_ROW{900, 190};
constexpr Vec2 MEMBER_ROW{900, 210};
constexpr Vec2 CELL_ROW{900, 260};
constexpr int CELLS_PER_ROW = 4;
constexpr float ROW_SPACING = 16;

// An upgrade is hidden until the boat reaches its level, and again once it is used up. A maxValue
// of 0 means no limit; with a maxValue of 5 the line is offered at level 4 and gone at level 5, so
// the rebuild after its last purchase drops the row.
bool Offered(const PlayerState& state, const UpgradeConfig& u) {
    if (u.boatLevel > state.boatLevel) return false;
    return u.maxValue == 0 || state.GetUpgradeLevel(u) < u.maxValue;
}

// Keeps the list where the player had scrolled it across a rebuild after a purchase.
void RebuildKeepingScroll(RowList& list, int count, const RowList::RowBuilder& build, bool keep) {
    ScrollRect* scroll = list.scroll.Get();
    // Read before Rebuild, which may move the list. The position is a fraction of the scroll
    // range, not a row number, so when a used-up upgrade drops out the view can land slightly off
    // the row it showed before.
    const float at = scroll != nullptr ? scroll->VerticalNormalizedPosition() : 1;
    list.Rebuild(count, build);
    if (keep && scroll != nullptr) scroll->SetVerticalNormalizedPosition(at);
}

}  // namespace

UpgradeMenu::~UpgradeMenu() {
    // Leaves the pointer alone if a newer menu has already registered itself.
    if (instance == this) instance = nullptr;
}

void UpgradeMenu::OnEnable() {
    // The menu implements four observer interfaces, and each cast picks the base that the list
    // holds.
    subs_.Add(playerState->slotObservers, static_cast<ISlotObserver*>(this));
    subs_.Add(playerState->itemObservers, static_cast<IItemObserver*>(this));
    subs_.Add(playerState->mainResourceObservers, static_cast<IMainResourceObserver*>(this));
    subs_.Add(playerState->pearlResourceObservers, static_cast<IPearlResourceObserver*>(this));
    // The hint follows the flag, so a slot choice that is already under way is visible when the
    // screen is enabled.
    if (GameObject* panel = equipPanel.Get()) panel->SetActive(isEquipMode_);
    Show();
}

void UpgradeMenu::OnDisable() {
    // Changes made while the screen is disabled reach no row. OnEnable makes up for that by
    // calling Show, which refills the tab from the current state.
    subs_.Clear();
}

void UpgradeMenu::Show() {
    SetTab(activeTab_);
    UpdateVisibility();
}

// Shows one tab and refills it, even if it was already the active one; the purchase effect relies
// on this to rebuild the rows. A request for a tab that is not open yet falls back to tab 0, so
// callers must not assume that the tab they asked for is the one shown.
void UpgradeMenu::SetTab(int tab) {
    assert(tab >= 0 && tab < TAB_COUNT);
    // A tab hidden by the quest count cannot stay shown.
    if (tab == 1 && !unlocks::IsOpen(*playerState, unlocks::TEAM)) tab = 0;
    if (tab == 2 && !unlocks::IsOpen(*playerState, unlocks::ITEMS)) tab = 0;
    activeTab_ = tab;
    for (int i = 0; i < TAB_COUNT; ++i) {
        if (GameObject* content = tabsContents[static_cast<size_t>(i)].Get()) content->SetActive(i == tab);
    }
    if (TabStrip* strip = tabs.Get(); strip != nullptr && strip->Selected() != tab) {
        // Any selection event the strip raises during Select ends in OnTabTapped, which ignores it
        // while this flag is set. Otherwise SetTab could be entered again and fill the list twice.
        selecting_ = true;
        strip->Select(tab);
        selecting_ = false;
    }
    FillItems();
}

void UpgradeMenu::OnTabTapped(int tab) {
    if (selecting_) return;
    SetTab(tab);
}

void UpgradeMenu::UpdateVisibility() {
    if (TabStrip* strip = tabs.Get()) {
        if (Image* team = strip->Tab(1)) team->GetGameObject().SetActive(unlocks::IsOpen(*playerState, unlocks::TEAM));
        if (Image* items = strip->Tab(2)) items->GetGameObject().SetActive(unlocks::IsOpen(*playerState, unlocks::ITEMS));
    }
}

// On tab 2 a list row is a strip of up to four cells, so the cells themselves are returned, in
// config order and without those already destroyed.
std::vector<GameObject*> UpgradeMenu::Rows(int tab) const {
    const RowList* list = itemRoot[static_cast<size_t>(tab)].Get();
    if (list == nullptr) return {};
    if (tab != 2) return list->Rows();
    std::vector<GameObject*> cells;
    for (const Handle<UnequipedItem>& cell : unequipedItems_) {
        if (UnequipedItem* live = cell.Get()) cells.push_back(&live->GetGameObject());
    }
    return cells;
}

void UpgradeMenu::FillItems() {
    RowList* list = itemRoot[static_cast<size_t>(activeTab_)].Get();
    if (list == nullptr) return;
    if (activeTab_ == 0) FillUpgrades(*list);
    if (activeTab_ == 1) FillMembers(*list);
    if (activeTab_ == 2) FillCells(*list);
    // The flag serves one rebuild. The purchase effect sets it just before SetTab, and clearing it
    // here keeps a later tab change from restoring a scroll position.
    keepScroll_ = false;
}

void UpgradeMenu::FillUpgrades(RowList& list) {
    // Row numbers count offered upgrades, not config entries. The builder below captures this
    // local vector by reference, so Rebuild has to call it before returning.
    std::vector<const UpgradeConfig*> offered;
    for (const UpgradeConfig& u : globalConfig->upgrades) {
        if (Offered(*playerState, u)) offered.push_back(&u);
    }
    const ScreenContext& context = *context_;
    RebuildKeepingScroll(
        list, static_cast<int>(offered.size()),
        [&](GameObject& row, int index) {
            const UpgradeConfig& u = *offered[static_cast<size_t>(index)];
            UpgradeMenuItem& item = BuildUpgradeMenuItem(context, row);
            item.upgrade = &u;
            item.playerState = playerState;
            // At level 0 the name stands alone; at level 1 it reads "lvl. 2", one more than the
            // stored level.
            const int level = playerState->GetUpgradeLevel(u);
            std::string name = Localization::GetString(u.upgradeName);
            // The line's level, as the team's and the items' read: not a multiplier.
            if (level > 0) name += Localization::GetString(" lvl. ") + std::to_string(level + 1);
            item.itemName->SetText(name);
            item.price->SetText(Util::MainResourceToString(playerState->GetUpgradePrice(u)));
            item.desc->SetText(GetUpgradeText(u.upgradeType,
                                              playerState->GetUpgradeValue(u.upgradeType, u.upgradeValue, u.affectType),
                                              u.affectType));
            item.icon->sprite = u.icon;
            item.background->sprite = u.background;
            item.Refresh();
            // Captures the menu and the row component but none of the builder's locals, which are
            // gone by the time of a tap.
            item.clickCallback = [this, &item] { BuyUpgrade(item); };
        },
        keepScroll_);
}

void UpgradeMenu::BuyUpgrade(UpgradeMenuItem& row) {
    const UpgradeConfig& u = *row.upgrade;
    // Having exactly the price is enough, as in the row's Refresh. Returning before Kill leaves an
    // effect that is already running on the row untouched.
    if (playerState->GetUpgradePrice(u) > playerState->mainResource) return;
    // Stops the sequence of an earlier purchase on this row, so its closing rebuild does not cut
    // into the new effect.
    row.effect.Kill();
    playerState->PurchaseUpgrade(u);
    PlayBuyEffect(row.GetGameObject(), *row.group, 1, row.effect);
    // The level is read after the purchase, so the last argument rises as the line grows: level 20
    // gives 1 + 20 / 100 = 1.2.
    sound->Play("buy", 1, 1 + static_cast<float>(playerState->GetUpgradeLevel(u)) / 100.0f);
}

// Members are not filtered, so the row number is the config index, and locked members get a row
// too.
void UpgradeMenu::FillMembers(RowList& list) {
    const ScreenContext& context = *context_;
    RebuildKeepingScroll(
        list, static_cast<int>(globalConfig->members.size()),
        [&](GameObject& row, int index) {
            const TeamMemberConfig& m = globalConfig->members[static_cast<size_t>(index)];
            TeamMenuItem& item = BuildTeamMenuItem(context, row);
            item.member = &m;
            item.playerState = playerState;
            const int level = playerState->GetHiredLevel(m);
            std::string title = Localization::GetString(m.memberName);
            // The stored level is shown as it is: level 3 reads "lvl. 3", where an upgrade line
            // would read "lvl. 4".
            if (level > 0) title += Localization::GetString(" lvl. ") + std::to_string(level);
            item.title->SetText(title);
            item.priceText->SetText(std::to_string(playerState->GetMemberPrice(m)));
            // IsLocked answers false while the member or the state is null, so this must come
            // after both are assigned.
            const bool locked = item.IsLocked();
            item.priceButton->GetGameObject().SetActive(!locked);
            item.lockedImage->SetActive(locked);
            // Locked wins over the level; an unlocked member who is not hired yet, at level 0,
            // gets the gray icon.
            item.icon->sprite = locked ? m.lockedIcon : level < 1 ? m.grayIcon : m.icon;
            item.desc->SetText(locked ? RequiredLevelText(m) : GetLevelEffectsText(*playerState, m.upgrades, level, true));
            item.Refresh();
            item.upgradeCallback = [this, &item] { BuyMember(item); };
        },
        keepScroll_);
}

// Works like BuyUpgrade but is paid in pearls, refuses locked members, and shrinks the row away to
// scale 0 instead of returning it to 1.
void UpgradeMenu::BuyMember(TeamMenuItem& row) {
    const TeamMemberConfig& m = *row.member;
    if (row.IsLocked() || playerState->pearlResource < playerState->GetMemberPrice(m)) return;
    row.effect.Kill();
    playerState->PurchaseMember(m);
    PlayBuyEffect(row.GetGameObject(), *row.group, 0, row.effect);
}

void UpgradeMenu::PlayBuyEffect(GameObject& row, CanvasGroup& group, float endScale, Sequence& effect) {
    TweenManager& tweens = GetScene().Tweens();
    // The fade takes 0.35 s and the scaling 0.1 + 0.3 = 0.4 s, so the row is already invisible
    // when the callback replaces it.
    TweenFade(tweens, group, 0, BUY_FADE);
    effect = tweens.NewSequence();
    effect.Append(tweens.Scale(row, 1.1f, 0.1f)).Append(tweens.Scale(row, endScale, 0.3f));
    // Runs last because it rebuilds the list that holds the animated row. Visibility is updated as
    // well, so the tab buttons match the unlocks at that moment.
    effect.AppendCallback([this] {
        keepScroll_ = true;
        SetTab(activeTab_);
        UpdateVisibility();
    });
}

void UpgradeMenu::FillCells(RowList& list) {
    // Emptied before the rebuild and refilled by the builder, so that OnItemUpgrade and Rows do
    // not go through cells of the previous build.
    unequipedItems_.clear();
    const ScreenContext& context = *context_;
    const int items = static_cast<int>(globalConfig->items.size());
    // Rounds up: 10 items give (10 + 3) / 4 = 3 rows, and the last row stops after items 8 and 9.
    // No items give no rows.
    const int rows = (items + CELLS_PER_ROW - 1) / CELLS_PER_ROW;
    RebuildKeepingScroll(
        list, rows,
        [&](GameObject& row, int index) {
            for (int column = 0; column < CELLS_PER_ROW; ++column) {
                const int i = index * CELLS_PER_ROW + column;
                if (i >= items) break;
                UnequipedItem& cell = BuildUnequipedItem(context, row, column);
                cell.Fill(*playerState, globalConfig->items[static_cast<size_t>(i)]);
                unequipedItems_.emplace_back(&cell);
            }
        },
        keepScroll_);
    UpdateSlots();
}

// An empty slot hides just its picture; the frame carries the button and stays, so an empty slot
// can still be chosen. The slots array has 4 entries, so SLOT_COUNT must not exceed that.
void UpgradeMenu::UpdateSlots() {
    for (int i = 0; i < PlayerState::SLOT_COUNT; ++i) {
        EquipedItem* slot = slots[static_cast<size_t>(i)].Get();
        if (slot == nullptr || !slot->image) continue;
        const ItemConfig* item = playerState->itemSlots[static_cast<size_t>(i)];
        slot->image->GetGameObject().SetActive(item != nullptr);
        if (item != nullptr) slot->image->sprite = item->icon;
    }
}

// Touches the existing rows of both priced tabs, including the one not shown, and creates or
// removes none. A money change in the middle of a purchase therefore does not replace the row that
// the purchase is still using.
void UpgradeMenu::RefreshPrices() {
    if (RowList* upgrades = itemRoot[0].Get()) {
        for (GameObject* row : upgrades->Rows()) {
            if (auto* item = row->GetComponent<UpgradeMenuItem>()) item->Refresh();
        }
    }
    if (RowList* members = itemRoot[1].Get()) {
        for (GameObject* row : members->Rows()) {
            if (auto* item = row->GetComponent<TeamMenuItem>()) item->Refresh();
        }
    }
}

// Starts the slot choice: the next EquipItem call puts this item into the tapped slot. The item is
// kept by pointer until CancelEquip, so it must live at least that long.
void UpgradeMenu::EquipSelector(const ItemConfig& itemConfig) {
    isEquipMode_ = true;
    equipItem_ = &itemConfig;
    if (activeTab_ != 2) SetTab(2);
    if (GameObject* panel = equipPanel.Get()) panel->SetActive(true);
    if (ShadowText* text = equipText.Get()) {
        text->SetText(Localization::GetStringWithString(
            "equipHint", Localization::GetString("itemName" + std::to_string(itemConfig.id))));
    }
    if (RowList* list = itemRoot[2].Get(); list != nullptr && list->scroll)
        list->scroll->SetVerticalNormalizedPosition(1);
}

void UpgradeMenu::CancelEquip() {
    isEquipMode_ = false;
    equipItem_ = nullptr;
    if (GameObject* panel = equipPanel.Get()) panel->SetActive(false);
}

void UpgradeMenu::EquipItem(int slot) {
    assert(slot >= 0 && slot < PlayerState::SLOT_COUNT);
    if (isEquipMode_ && equipItem_ != nullptr) {
        // CancelEquip comes last because it clears the item being equipped here.
        playerState->EquipItem(equipItem_, slot);
        sound->Play("equip", 1, random->Range(1.0f, 1.1f));
        CancelEquip();
        return;
    }
    // Outside slot choosing, a tap on an empty slot does nothing.
    const ItemConfig* item = playerState->itemSlots[static_cast<size_t>(slot)];
    if (item != nullptr && ItemItemMenu::instance != nullptr) ItemItemMenu::instance->Open(*item);
}

void UpgradeMenu::Close() {
    if (PopupFrame* popup = frame.Get()) popup->Close();
}

void UpgradeMenu::OnSlot(int /*index*/) {
    UpdateSlots();
}

void UpgradeMenu::OnItemUpgrade(const ItemConfig& itemConfig) {
    for (const Handle<UnequipedItem>& cell : unequipedItems_) {
        // Cells are matched by the address of the config entry, so the notification must pass the
        // same object that the cell was filled with.
        if (UnequipedItem* live = cell.Get(); live != nullptr && live->itemConfig == &itemConfig) {
            live->Fill(*playerState, itemConfig);
        }
    }
}

void UpgradeMenu::OnMainResourceChange(double /*value*/) {
    RefreshPrices();
}

void UpgradeMenu::OnPearlResourceChange(int /*value*/) {
    RefreshPrices();
}

UpgradeMenu& BuildUpgradeMenu(const ScreenContext& context) {
    PopupLook look;
    look.name = UpgradeMenu::NAME;
    look.size = PANEL_SIZE;
    look.offset = {0, -20};
    look.titleKey = "upgradeMenuTitle";
    const Popup popup = BuildPopup(context, look);
    auto& menu = popup.root.AddComponent<UpgradeMenu>();
    UpgradeMenu::instance = &menu;
    // OnEnable subscribes through playerState and fills a tab using the config and context, so
    // these have to be set before the component is enabled.
    menu.playerState = &context.state;
    menu.globalConfig = &context.config;
    menu.sound = &context.sound;
    menu.random = &context.random;
    menu.frame = &popup.frame;
    menu.SetContext(context);

    TabStrip& tabs = UiTabStrip(context, popup.body, "Tabs", {{0.5f, 1}, {0, 0}, {LIST_WIDTH, TABS_HEIGHT}},
                                {{"tabUpgrades", ""}, {"tabTeam", ""}, {"tabItems", ""}});
    tabs.onSelect = [&menu](int tab) { menu.OnTabTapped(tab); };
    menu.tabs = &tabs;

    // 1740 - 130 - 72 = 1538 for the body, and 1538 - 130 = 1408 for a tab below the strip.
    const float bodyHeight = PANEL_SIZE.y - 130 - 72;
    const float contentHeight = bodyHeight - CONTENT_TOP;
    // Indexed by tab, in the same order as the strip's labels, tabsContents and itemRoot.
    const Vec2 rowSizes[] = {UPGRADE_ROW, MEMBER_ROW, CELL_ROW};
    for (int tab = 0; tab < UpgradeMenu::TAB_COUNT; ++tab) {
        GameObject& content = UiBox(popup.body, "Tab" + std::to_string(tab) + "Content",
                                    {{0.5f, 1}, {0, -CONTENT_TOP}, {LIST_WIDTH, contentHeight}});
        float listTop = 0;
        if (tab == 2) {
            GameObject& slotBar = UiBox(content, "Slots", {{0.5f, 1}, {0, 0}, {LIST_WIDTH, SLOTS_HEIGHT}});
            UiImage(slotBar, "Back", {{0.5f, 0.5f}, {0, 0}, {LIST_WIDTH, SLOTS_HEIGHT}}, "", HudColors::BACKING, 30);
            for (int slot = 0; slot < PlayerState::SLOT_COUNT; ++slot) {
                // Centres four slots: x is -315, -105, 105 and 315. Another slot count would need
                // a different middle than 1.5.
                const float x = (static_cast<float>(slot) - 1.5f) * 210;
                EquipedItem& widget = BuildEquipedItem(context, slotBar, slot, x);
                widget.button->AddListener([&menu, slot] { menu.EquipItem(slot); });
                menu.slots[static_cast<size_t>(slot)] = &widget;
            }
            // On the item tab the list starts 230 + 12 = 242 lower and loses the same height,
            // leaving 1408 - 242 = 1166.
            listTop = SLOTS_HEIGHT + 12;
        }
        RowList& list = UiRowList(content, "Rows", {{0.5f, 1}, {0, -listTop}, {LIST_WIDTH, contentHeight - listTop}},
                                  rowSizes[tab], ROW_SPACING);
        menu.itemRoot[static_cast<size_t>(tab)] = &list;
        menu.tabsContents[static_cast<size_t>(tab)] = &content;
        // Matches the initial activeTab_ of 0.
        content.SetActive(tab == 0);
    }

    // The hint while a slot is being chosen, over the bottom of the item tab.
    Image& hint = UiImage(popup.body, "EquipPanel", {{0.5f, 0}, {0, 0}, {LIST_WIDTH, 200}}, "",
                          Color::Rgb(0x2A, 0x14, 0x48, 240), 30);
    // Lets the hint take taps itself, so they do not reach the cells underneath.
    hint.raycastTarget = true;
    menu.equipText = &UiLabel(hint.GetGameObject(), "Text", {{0, 0.5f}, {30, 0}, {560, 170}}, 36,
                              TextAlignment::MiddleLeft, HudColors::GOLD_LIGHT);
    menu.equipText->wrap = true;
    TextButton cancel = UiTextButton(context, hint.GetGameObject(), "Cancel", {{1, 0.5f}, {-24, 0}, {280, 120}},
                                     "button_orange", "Cancel");
    cancel.button.AddListener([&menu] { menu.CancelEquip(); });
    menu.equipPanel = &hint.GetGameObject();
    hint.GetGameObject().SetActive(false);

    // However the screen goes, a half-made slot choice goes with it.
    popup.frame.OnHidden([&menu] { menu.CancelEquip(); });
    return menu;
}

}  // namespace ruvi
