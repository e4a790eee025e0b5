/*
 * Shows one item and lets the player equip, unequip or level it. Open chooses the item and brings
 * the popup up; while the popup is enabled, the item, slot and pearl observers run UpdateData
 * again. Equip and LevelUp therefore only change the player state and leave the repainting to
 * those callbacks. `itemConfig` is null until the first Open, which is why the handlers check it.
 */
#include "screens/progress/item_item_menu.h"

#include "localization/localization.h"
#include "platform/audio/sound_service.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/services/random_source.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/navigation_service.h"
#include "platform/ui/rect_transform.h"
#include "screens/common/screen_context.h"
#include "screens/progress/upgrade_menu.h"
#include "state/player_state.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/progress_bar.h"
#include "ui_kit/screen_widgets.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

ItemItemMenu* ItemItemMenu::instance = nullptr;

namespace {

constexpr Vec2 PANEL_SIZE{900, 1320};

}  // namespace

ItemItemMenu::~ItemItemMenu() {
    // Only the registered screen clears the pointer, so destroying another one leaves it in place.
    if (instance == this) instance = nullptr;
}

void ItemItemMenu::OnEnable() {
    // The subscriptions last only while the popup is enabled. What changes in between is picked up
    // by the UpdateData call in Open. Each cast names the one of the three interfaces that the
    // list is for.
    subs_.Add(playerState->itemObservers, static_cast<IItemObserver*>(this));
    subs_.Add(playerState->slotObservers, static_cast<ISlotObserver*>(this));
    subs_.Add(playerState->pearlResourceObservers, static_cast<IPearlResourceObserver*>(this));
}

void ItemItemMenu::OnDisable() {
    subs_.Clear();
}

void ItemItemMenu::Open(const ItemConfig& item) {
    itemConfig = &item;
    // Painted before Show, so the popup comes up with this item's values and not the previous
    // one's.
    UpdateData(item);
    GetScene().FindService<NavigationService>()->Show(FISHER_CATEGORY, NAME, true);
}

void ItemItemMenu::UpdateData(const ItemConfig& c) {
    const ItemState s = playerState->GetItemState(c);
    const int n = playerState->GetItemNextLevelCount(c);
    itemImage->sprite = c.icon;
    levelText->SetText(Localization::GetString("Lv") + " " + std::to_string(s.level));
    progress->SetLabel(std::to_string(s.count) + "/" + std::to_string(n));
    // The cast keeps the fraction: 3 copies of 4 needed give 0.75, where whole numbers would give
    // 0. Copies are not capped here, so 6 of 4 reads "6/4" and passes 1.5.
    progress->SetFraction(static_cast<double>(s.count) / n);
    equipedButton->interactable = s.level > 0;
    // Why EQUIP is off: a found item is worn from its first level on.
    equipHint->GetGameObject().SetActive(s.level <= 0);
    // Only seen at level 0: with enough copies the hint asks for the first level, otherwise for
    // another copy.
    equipHint->SetText(Localization::GetString(s.count >= n ? "equipNeedsLevel" : "equipNeedsCopy"));
    equipedText->SetText(Localization::GetString(playerState->IsEquipedItem(c) ? "UNEQUIP" : "EQUIP"));
    levelButtonText->SetText(Localization::GetString("LEVEL UP!"));
    const int price = playerState->GetItemPrice(c);
    const bool maxed = s.level >= PlayerState::MAX_ITEM_LEVEL;
    levelPriceText->SetText(maxed ? "" : std::to_string(price));
    // At the top level the price text is empty, so the colour has no effect there.
    levelPriceText->color = playerState->HasPearlResource(price) ? HudColors::PEARL_LILAC : HudColors::CORAL_RED;
    levelPriceIcon->SetActive(!maxed);
    levelButton->interactable = playerState->CanLevelUpItem(c);
    // Lit by the copies alone, so it can show while the pearls are still short and the price is
    // red.
    levelUp->SetActive(s.count >= n);
    titleText->SetText(Localization::GetString("itemName" + std::to_string(c.id)));
    descText->SetText(Localization::GetString("itemDesc" + std::to_string(c.id)));
    upgradesText->SetText(UpgradeMenu::GetLevelEffectsText(*playerState, c.upgrades, s.level, !maxed));
}

void ItemItemMenu::Equip() {
    if (itemConfig == nullptr) return;
    const ItemConfig& item = *itemConfig;
    const auto& slots = playerState->itemSlots;
    if (playerState->IsEquipedItem(item)) {
        for (int i = 0; i < PlayerState::SLOT_COUNT; ++i) {
            // The slots hold pointers to the item configs, so the item is found by address.
            if (slots[static_cast<size_t>(i)] == &item) {
                // A null item empties the slot. The search ends at the first match, so one tap
                // clears one slot.
                playerState->EquipItem(nullptr, i);
                break;
            }
        }
        sound->Play("unequip", 1, random->Range(1.0f, 1.1f));
    } else {
        int empty = -1;
        // The second condition stops the loop at the first free slot: with slots 1 and 3 free, 1
        // is taken. `empty` stays -1 when none is free.
        for (int i = 0; i < PlayerState::SLOT_COUNT && empty < 0; ++i) {
            if (slots[static_cast<size_t>(i)] == nullptr) empty = i;
        }
        if (empty >= 0) {
            playerState->EquipItem(&item, empty);
            sound->Play("equip", 1, random->Range(1.0f, 1.1f));
        } else if (UpgradeMenu::instance != nullptr) {
            // Nothing is equipped yet on this path and no sound plays. The popup still closes
            // below, which uncovers the upgrade screen for the choice of slot.
            UpgradeMenu::instance->EquipSelector(item);
        }
    }
    if (PopupFrame* popup = frame.Get()) popup->Close();
}

void ItemItemMenu::LevelUp() {
    // No repaint here: the new level and pearl count come back through the observer callbacks.
    if (itemConfig != nullptr) playerState->LevelUpItem(*itemConfig);
}

void ItemItemMenu::OnItemUpgrade(const ItemConfig& item) {
    // Compared by address; a change to another item leaves this popup as it is.
    if (&item == itemConfig) UpdateData(item);
}

void ItemItemMenu::OnSlot(int /*index*/) {
    // The index does not matter, since a change in whichever slot may turn EQUIP into UNEQUIP or
    // back for the item shown.
    if (itemConfig != nullptr) UpdateData(*itemConfig);
}

void ItemItemMenu::OnPearlResourceChange(int /*value*/) {
    // The pearls held decide the colour of the price, so it has to be judged anew.
    if (itemConfig != nullptr) UpdateData(*itemConfig);
}

ItemItemMenu& BuildItemItemMenu(const ScreenContext& context) {
    PopupLook look;
    look.name = ItemItemMenu::NAME;
    look.size = PANEL_SIZE;
    look.offset = {0, -20};
    const Popup popup = BuildPopup(context, look);
    auto& menu = popup.root.AddComponent<ItemItemMenu>();
    ItemItemMenu::instance = &menu;
    menu.playerState = &context.state;
    menu.sound = &context.sound;
    menu.random = &context.random;
    menu.frame = &popup.frame;
    // The look above gets no title key, because UpdateData writes the title from the item on
    // display.
    menu.titleText = &popup.title;

    GameObject& body = popup.body;
    Image& picture = UiImage(body, "Picture", {{0.5f, 1}, {0, -10}, {300, 300}}, "", HudColors::BACKING, 40);
    menu.itemImage = &UiImage(picture.GetGameObject(), "Image", {{0.5f, 0.5f}, {0, 0}, {250, 250}}, "");
    menu.levelUp = &UiIndicator(picture.GetGameObject(), "LevelUp");
    menu.levelText = &UiLabel(body, "Level", {{0.5f, 1}, {0, -320}, {700, 70}}, 50, TextAlignment::MiddleCenter,
                              HudColors::GOLD_LIGHT);
    menu.progress = &UiProgressBar(body, "Progress", {{0.5f, 1}, {0, -400}, {600, 60}}, 34);
    menu.descText = &UiLabel(body, "Desc", {{0.5f, 1}, {0, -490}, {780, 110}}, 36, TextAlignment::MiddleCenter);
    menu.descText->wrap = true;
    menu.upgradesText =
        &UiLabel(body, "Effects", {{0.5f, 1}, {0, -610}, {780, 200}}, 36, TextAlignment::UpperCenter, HudColors::AQUA);

    TextButton equip = UiTextButton(context, body, "Equip", {{0.5f, 0}, {-200, 10}, {360, 130}}, "button_blue", "", 42);
    equip.button.AddListener([&menu] { menu.Equip(); });
    menu.equipedButton = &equip.button;
    menu.equipedText = &equip.label;
    TextButton level =
        UiTextButton(context, body, "LevelUp", {{0.5f, 0}, {200, 10}, {360, 130}}, "button_green", "", 40);
    level.button.AddListener([&menu] { menu.LevelUp(); });
    menu.levelButton = &level.button;
    menu.levelButtonText = &level.label;
    // "LEVEL UP!" over its price in pearls.
    level.label.GetGameObject().GetComponent<RectTransform>()->SetAnchoredPosition({0, 24});
    // Together with the lift by 24, the smaller height leaves the lower part of the button to the
    // price and its pearl at y -30.
    level.label.GetGameObject().GetComponent<RectTransform>()->SetSizeDelta({340, 60});
    GameObject& face = level.face.GetGameObject();
    menu.levelPriceText =
        &UiLabel(face, "Price", {{0.5f, 0.5f}, {-24, -30}, {120, 50}}, 38, TextAlignment::MiddleRight, HudColors::PEARL_LILAC);
    menu.levelPriceIcon = &UiImage(face, "PriceIcon", {{0.5f, 0.5f}, {62, -30}, {46, 46}}, "icon_pearl").GetGameObject();
    menu.equipHint = &UiLabel(body, "EquipHint", {{0.5f, 0}, {0, 150}, {800, 56}}, 32, TextAlignment::MiddleCenter,
                              HudColors::PINK);
    menu.equipHint->minFontSize = 22;
    return menu;
}

}  // namespace ruvi
