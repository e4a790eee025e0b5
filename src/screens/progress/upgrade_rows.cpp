/*
 * Builds the upgrade rows, member rows, item cells and equip slots, and updates what they show.
 * The Build functions create the widgets, keep handles to them and wire the buttons, while the
 * caller supplies the config pointers, texts and callbacks afterwards. Purchases leave a row
 * through its callback, so the decision to buy stays with the owner of the list. Taps on a member
 * or an item instead go straight to the detail screen through that screen's instance pointer, and
 * do nothing if it is not set.
 */
#include "screens/progress/upgrade_rows.h"

#include "localization/localization.h"
#include "platform/audio/sound_service.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "screens/common/screen_context.h"
#include "screens/progress/item_item_menu.h"
#include "screens/progress/member_upgrade_menu.h"
#include "state/player_state.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/screen_widgets.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

namespace {

constexpr Color ROW_BACK = Color::Rgb(0x14, 0x4A, 0x72);
// Opacity of the picture of an item with no level and no copies.
constexpr float NEVER_FOUND_ALPHA = 0.3f;

Image& RowBackground(GameObject& row) {
    Image& back = UiImage(row, "Background", {}, "", ROW_BACK, 28);
    back.Rect().Stretch();
    return back;
}

// The price on a buy button: the currency's icon and the amount beside it.
ShadowText& PriceOn(TextButton& button, const std::string& icon, Vec2 size) {
    UiImage(button.face.GetGameObject(), "Icon", {{0, 0.5f}, {14, 2}, {64, 64}}, icon);
    ShadowText& label = button.label;
    // Moves the label right to clear the icon and narrows it by 100: a 310 wide button leaves 210
    // for the amount, a 250 wide one 150.
    label.GetGameObject().GetComponent<RectTransform>()->SetAnchoredPosition({34, 2});
    label.GetGameObject().GetComponent<RectTransform>()->SetSizeDelta({size.x - 100, size.y});
    label.minFontSize = 24;  // "999.99 млрд" beside the icon
    return label;
}

}  // namespace

void UpgradeMenuItem::Click() {
    if (clickCallback) clickCallback();
}

void UpgradeMenuItem::Refresh() {
    // A row that is built but not yet filled has neither pointer, so a refresh reaching it early
    // changes nothing.
    if (upgrade == nullptr || playerState == nullptr) return;
    // A price equal to the money counts as affordable, in line with the check in BuyUpgrade.
    const bool affordable = playerState->GetUpgradePrice(*upgrade) <= playerState->mainResource;
    if (purchaseButton) purchaseButton->interactable = affordable;
    if (price) price->color = affordable ? Color::White() : HudColors::CORAL_RED;
}

void TeamMenuItem::Upgrade() {
    if (upgradeCallback) upgradeCallback();
}

void TeamMenuItem::Click() {
    // The callback runs for locked members too; the lock holds back just the member screen below.
    if (clickCallback) clickCallback();
    if (member != nullptr && !IsLocked() && MemberUpgradeMenu::instance != nullptr) {
        MemberUpgradeMenu::instance->Show(*member);
    }
}

bool TeamMenuItem::IsLocked() const {
    // With a minLevel of 3 the member is locked at a best level of 2 and free at 3. A row without
    // a member or state counts as not locked.
    return member != nullptr && playerState != nullptr && playerState->bestLevel < member->minLevel;
}

void TeamMenuItem::Refresh() {
    if (member == nullptr || playerState == nullptr) return;
    // Covers the price alone. The lock is not considered here, because FillMembers hides the whole
    // button for locked members.
    const bool affordable = playerState->GetMemberPrice(*member) <= playerState->pearlResource;
    if (priceButton) priceButton->interactable = affordable;
    if (priceText) priceText->color = affordable ? Color::White() : HudColors::CORAL_RED;
}

// Sets each part in both directions, so it can be called again on a live cell after an upgrade and
// leaves nothing of the old look behind.
void UnequipedItem::Fill(const PlayerState& state, const ItemConfig& item) {
    itemConfig = &item;
    const ItemState owned = state.GetItemState(item);
    const int needed = state.GetItemNextLevelCount(item);
    if (image) {
        image->sprite = item.icon;
        // One copy at level 0 is enough for full opacity.
        image->color = Color::White().WithAlpha(owned.level <= 0 && owned.count <= 0 ? NEVER_FOUND_ALPHA : 1.0f);
    }
    if (levelText) levelText->SetText(Localization::GetString("Lv") + " " + std::to_string(owned.level));
    if (countText) countText->SetText(std::to_string(owned.count) + "/" + std::to_string(needed));
    // With 5 copies needed, "4/5" hides the mark, while "5/5" and "7/5" show it.
    if (levelUp) levelUp->SetActive(owned.count >= needed);
}

void UnequipedItem::OpenItemMenu() {
    if (itemConfig != nullptr && ItemItemMenu::instance != nullptr) ItemItemMenu::instance->Open(*itemConfig);
}

UpgradeMenuItem& BuildUpgradeMenuItem(const ScreenContext& context, GameObject& row) {
    auto& item = row.AddComponent<UpgradeMenuItem>();
    // The purchase effect fades the row through this group and dereferences it unchecked, so the
    // row must have one.
    item.group = &row.AddComponent<CanvasGroup>();
    // Kept in a handle because FillUpgrades gives the background its own sprite for each upgrade;
    // a member row keeps the plain backing.
    item.background = &RowBackground(row);
    item.icon = &UiImage(row, "Icon", {{0, 0.5f}, {20, 0}, {130, 130}}, "");
    item.itemName =
        &UiLabel(row, "Name", {{0, 1}, {170, -14}, {390, 64}}, 42, TextAlignment::MiddleLeft, HudColors::GOLD_LIGHT);
    item.itemName->minFontSize = 28;
    item.desc = &UiLabel(row, "Desc", {{0, 0}, {170, 14}, {390, 92}}, 32, TextAlignment::UpperLeft);
    item.desc->wrap = true;
    const Vec2 buttonSize{310, 120};
    TextButton buy = UiTextButton(context, row, "Buy", {{1, 0.5f}, {-20, 0}, buttonSize}, "button_green", "", 40);
    item.price = &PriceOn(buy, "icon_money", buttonSize);
    item.purchaseButton = &buy.button;
    // Click reads the callback at the time of the tap, so the caller can set it after the row is
    // built.
    buy.button.AddListener([&item] { item.Click(); });
    return item;
}

TeamMenuItem& BuildTeamMenuItem(const ScreenContext& context, GameObject& row) {
    auto& item = row.AddComponent<TeamMenuItem>();
    item.group = &row.AddComponent<CanvasGroup>();
    RowBackground(row).raycastTarget = true;
    // On the row, so a tap anywhere on it but the price button opens the member.
    row.AddComponent<Button>().AddListener([&item] { item.Click(); });
    item.icon = &UiImage(row, "Icon", {{0, 0.5f}, {16, 0}, {160, 160}}, "");
    item.title =
        &UiLabel(row, "Title", {{0, 1}, {190, -12}, {420, 60}}, 34, TextAlignment::MiddleLeft, HudColors::GOLD_LIGHT);
    item.title->minFontSize = 24;
    item.desc = &UiLabel(row, "Desc", {{0, 0}, {190, 12}, {400, 122}}, 27, TextAlignment::UpperLeft);
    item.desc->wrap = true;
    const Vec2 buttonSize{250, 120};
    TextButton buy = UiTextButton(context, row, "Buy", {{1, 0.5f}, {-20, 0}, buttonSize}, "button_blue", "", 40);
    item.priceText = &PriceOn(buy, "icon_pearl", buttonSize);
    item.priceButton = &buy.button;
    // The price button buys through Upgrade, while the row's own button calls Click, which opens
    // the member.
    buy.button.AddListener([&item] { item.Upgrade(); });
    // Stands where the price button is; FillMembers shows one of the two, depending on the lock.
    item.lockedImage = &UiImage(row, "Locked", {{1, 0.5f}, {-80, 0}, {110, 110}}, "icon_lock").GetGameObject();
    return item;
}

UnequipedItem& BuildUnequipedItem(const ScreenContext& context, GameObject& parent, int index) {
    constexpr Vec2 CELL{200, 250};
    constexpr float GAP = 18;
    // The index is the column, 0 to 3, giving x -327, -109, 109 and 327. Four cells and three gaps
    // take 4 * 200 + 3 * 18 = 854 of the 900 wide row.
    const float x = (static_cast<float>(index) - 1.5f) * (CELL.x + GAP);
    Image& back = UiImage(parent, "Cell" + std::to_string(index), {{0.5f, 0.5f}, {x, 0}, CELL}, "", ROW_BACK, 24);
    back.raycastTarget = true;
    GameObject& cellObject = back.GetGameObject();
    auto& cell = cellObject.AddComponent<UnequipedItem>();
    auto& button = cellObject.AddComponent<Button>();
    SoundService* sound = &context.sound;
    button.AddListener([sound] { sound->Play("click", 1, 1); });
    // Goes through the cell, so the tap opens whichever item Fill stored last.
    button.AddListener([&cell] { cell.OpenItemMenu(); });
    cell.image = &UiImage(cellObject, "Image", {{0.5f, 1}, {0, -12}, {150, 150}}, "");
    cell.levelText = &UiLabel(cellObject, "Level", {{0.5f, 0}, {0, 44}, {190, 44}}, 32, TextAlignment::MiddleCenter,
                              HudColors::GOLD_LIGHT);
    cell.countText = &UiLabel(cellObject, "Count", {{0.5f, 0}, {0, 6}, {190, 40}}, 28, TextAlignment::MiddleCenter);
    cell.levelUp = &UiIndicator(cellObject, "LevelUp");
    return cell;
}

EquipedItem& BuildEquipedItem(const ScreenContext& context, GameObject& parent, int slot, float x) {
    constexpr float SIDE = 180;
    Image& frame = UiImage(parent, "Slot" + std::to_string(slot), {{0.5f, 0.5f}, {x, 0}, {SIDE, SIDE}}, "",
                           Color::Rgb(0x06, 0x22, 0x3A), 30);
    frame.raycastTarget = true;
    UiImage(frame.GetGameObject(), "Edge", {{0.5f, 0.5f}, {0, 0}, {SIDE - 16, SIDE - 16}}, "",
            HudColors::AQUA.WithAlpha(0.25f), 24);
    // The component sits on the frame and not on the picture, because UpdateSlots switches the
    // picture off when the slot is empty.
    auto& widget = frame.GetGameObject().AddComponent<EquipedItem>();
    widget.slot = slot;
    widget.image = &UiImage(frame.GetGameObject(), "Image", {{0.5f, 0.5f}, {0, 0}, {150, 150}}, "");
    auto& button = frame.GetGameObject().AddComponent<Button>();
    SoundService* sound = &context.sound;
    // Only the sound is attached here; what a tap does to the slot is added by BuildUpgradeMenu
    // through widget.button.
    button.AddListener([sound] { sound->Play("click", 1, 1); });
    widget.button = &button;
    return widget;
}

}  // namespace ruvi
