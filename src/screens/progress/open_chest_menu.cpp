/*
 * Plays the opening of a chest and lists what was in it. Enabling the screen runs Open, which
 * takes the player's active chest, clears the old rows and starts Sequence; that coroutine steps
 * through three chest pictures, then sends the items out one by one. Only when it has finished
 * does the complete flag let a tap close the popup, and hiding the popup reports the chest to the
 * player state once. The builder must have set the player state, sound and widgets before the
 * first enable.
 */
#include "screens/progress/open_chest_menu.h"

#include <algorithm>

#include "localization/localization.h"
#include "platform/audio/sound_service.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/tween_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "screens/common/screen_context.h"
#include "screens/progress/chest_menu.h"
#include "state/player_state.h"
#include "state/records/chest_config.h"
#include "state/records/item_config.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/screen_widgets.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

namespace {

constexpr float CHEST_AT = 380;  // the chest's height under ItemsNode
constexpr float RISE = 400;      // how high an item flies before it lands
constexpr float DROP = 200;      // how far below the chest an item starts
constexpr float FLIGHT = 0.3f;
constexpr float ROW_WIDTH = 860;
// Rows are centred on x = 0, so their left edge is at -430; the icon starts there and the text
// follows after a gap of 24.
constexpr float ICON_AT = -ROW_WIDTH / 2 + OpenChestMenu::ICON_SIZE / 2;
constexpr float TEXT_LEFT = -ROW_WIDTH / 2 + OpenChestMenu::ICON_SIZE + 24;
// The lowest place of a row that still lies inside the body; longer columns are drawn smaller.
constexpr float LOWEST_ROW = -560;

// An opened item's row: its picture at the left, its name and what it does, "New" when the
// player had none before this chest.
GameObject& ItemRow(GameObject& parent, const ItemConfig& item, bool isNew) {
    // Rows are spaced ROW_Y apart, so a height 10 smaller leaves a gap of 10 between neighbours.
    GameObject& row = UiBox(parent, "Item", {{0.5f, 0.5f}, {0, 0}, {ROW_WIDTH, OpenChestMenu::ROW_Y - 10}});
    UiImage(row, "Back", {{0.5f, 0.5f}, {0, 0}, {ROW_WIDTH, OpenChestMenu::ROW_Y - 10}}, "", HudColors::BACKING, 24);
    UiImage(row, "Icon", {{0.5f, 0.5f}, {ICON_AT, 0}, {OpenChestMenu::ICON_SIZE, OpenChestMenu::ICON_SIZE}},
            item.icon);
    // The text's right edge ends up at 430 - 180 = 250 when the "New" mark needs room, and at 430
    // - 20 = 410 otherwise, whatever the icon size.
    const float textWidth = ROW_WIDTH - OpenChestMenu::ICON_SIZE - 24 - (isNew ? 180 : 20);
    const float textAt = TEXT_LEFT + textWidth / 2;
    ShadowText& name = UiLabel(row, "Name", {{0.5f, 0.5f}, {textAt, 24}, {textWidth, 50}}, 40,
                               TextAlignment::MiddleLeft, HudColors::GOLD_LIGHT);
    name.SetText(Localization::GetString("itemName" + std::to_string(item.id)));
    name.wrap = false;
    name.minFontSize = 28;
    ShadowText& description =
        UiLabel(row, "Description", {{0.5f, 0.5f}, {textAt, -26}, {textWidth, 50}}, 30, TextAlignment::MiddleLeft);
    description.SetText(Localization::GetString("itemDesc" + std::to_string(item.id)));
    description.wrap = false;
    description.minFontSize = 20;
    if (isNew) {
        Image& mark = UiImage(row, "New", {{1, 0.5f}, {-16, 0}, {156, 60}}, "", HudColors::CORAL_RED, 30);
        ShadowText& label = UiLabel(mark.GetGameObject(), "Label", {{0.5f, 0.5f}, {0, 0}, {124, 56}}, 32,
                                    TextAlignment::MiddleCenter);
        label.SetText(Localization::GetString("itemNew"));
        label.minFontSize = 20;
    }
    return row;
}

}  // namespace

// Place 0 is the top row, where the newest item lands; each further place is ROW_Y lower.
Vec2 OpenChestMenu::PlaceOf(int place) {
    return {0, CHEST_Y - ROW_Y * static_cast<float>(place)};
}

void OpenChestMenu::OnEnable() {
    Open();
}

void OpenChestMenu::Open() {
    complete = false;
    chest = playerState->activeChest;
    // With no active chest there is nothing to report, so it counts as told already and Hide does
    // nothing.
    told_ = chest == nullptr;
    tapHint->SetActive(false);
    for (const Handle<GameObject>& item : itemList) {
        // Rows from an earlier opening are destroyed through their handles; one that is already
        // gone gives null and is skipped.
        if (GameObject* picture = item.Get()) GetScene().Destroy(*picture);
    }
    itemList.clear();
    if (chest != nullptr && chest->chestConfig != nullptr) {
        for (const Handle<Image>& picture : framePictures) picture->sprite = chest->chestConfig->chestIcon;
    }
    // Comes last because Sequence reads the chest and fills the list that were reset above.
    // Without a chest it still runs, with no items, so the screen can be closed after about 1.4
    // seconds.
    StartRoutine(Sequence());
}

void OpenChestMenu::ShowFrame(int index) {
    for (size_t i = 0; i < frames.size(); ++i) frames[i]->SetActive(static_cast<int>(i) == index);
    // The glow belongs to the open chest only, which is frame 2.
    top->SetActive(index == 2);
}

Routine OpenChestMenu::Sequence() {
    ShowFrame(0);
    co_await WaitSeconds{1.2f};
    sound->Play("chest_open", 1, 1);
    ShowFrame(1);
    co_await WaitSeconds{0.2f};
    ShowFrame(2);
    // A copy of the list, so the loop does not depend on the chest's own list staying unchanged
    // while the coroutine is suspended.
    const std::vector<int> items = chest != nullptr ? chest->items : std::vector<int>{};
    TweenManager& tweens = GetScene().Tweens();
    const auto& config = playerState->globalConfig->items;
    // Counts only indexes that exist in the config, since the loop below skips the others and they
    // take up no row.
    const int shown = static_cast<int>(std::count_if(items.begin(), items.end(), [&config](int index) {
        return index >= 0 && index < static_cast<int>(config.size());
    }));
    // A long column is drawn smaller so its last row stays inside the panel.
    const float lowest = PlaceOf(std::max(shown - 1, 0)).y;
    const float fit = lowest < LOWEST_ROW ? (CHEST_Y - LOWEST_ROW) / (CHEST_Y - lowest) : 1.0f;
    column->GetTransform().SetLocalScale({fit, fit, 1});
    for (int index : items) {
        if (index < 0 || index >= static_cast<int>(config.size())) continue;
        const ItemConfig& itemConfig = config[static_cast<size_t>(index)];
        const ItemState owned = playerState->GetItemState(itemConfig);
        // The player's count already includes this chest's items, so an item is new when
        // everything owned came from here. With two copies in the chest, an owned count of 2 marks
        // both rows as new, while 3 means one was there before.
        const bool isNew =
            owned.level == 0 && owned.count == static_cast<int>(std::count(items.begin(), items.end(), index));
        GameObject& item = ItemRow(*column, itemConfig, isNew);
        item.GetTransform().SetLocalPosition({0, CHEST_AT - DROP, 0});
        item.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
        sound->Play("chest_object", 1, 1);
        const Vec3 start = item.GetTransform().LocalPosition();
        Handle<GameObject> handle(&item);
        // First half of the flight: up above the chest in 0.3 seconds, then down to place 0 while
        // growing from half to full size. The handle is looked up again because the row may have
        // been destroyed in the meantime.
        tweens.LocalMove(item, {start.x, CHEST_Y + RISE, 0}, FLIGHT).OnComplete([this, handle] {
            GameObject* flying = handle.Get();
            if (flying == nullptr) return;
            const Vec2 rest = PlaceOf(0);
            GetScene().Tweens().Scale(*flying, 1.0f, FLIGHT);
            GetScene().Tweens().LocalMove(*flying, {rest.x, rest.y, 0}, FLIGHT);
        });
        for (size_t i = 0; i < itemList.size(); ++i) {
            if (GameObject* older = itemList[i].Get()) {
                const Vec2 next = PlaceOf(static_cast<int>(i) + 1);
                // The delay equals the rise of the new item, so older rows move down one place
                // just as it comes down to land.
                tweens.LocalMove(*older, {next.x, next.y, 0}, FLIGHT).SetDelay(FLIGHT);
            }
        }
        // Inserting at the front after the older rows were moved keeps each index in the list
        // equal to the row's place.
        itemList.insert(itemList.begin(), handle);
        // Rise and landing take 0.6 seconds together, so each item rests about 0.2 seconds before
        // the next. Three items take 1.4 + 3 * 0.8 = 3.8 seconds until a tap can close the screen.
        co_await WaitSeconds{0.8f};
    }
    complete = true;
    tapHint->SetActive(true);
}

// Taps during the animation are ignored. Closing does not finish the chest directly; that happens
// in Hide, once the popup is hidden.
void OpenChestMenu::TapToClose() {
    if (!complete) return;
    if (auto* frame = GetComponent<PopupFrame>()) frame->Close();
}

void OpenChestMenu::Hide() {
    if (told_ || chest == nullptr) return;
    // Set before the call, so a second hide of the same opening cannot finish the chest twice.
    // Open resets it for the next chest.
    told_ = true;
    playerState->FinishChestOpening(*chest);
}

OpenChestMenu& BuildOpenChestMenu(const ScreenContext& context, int number) {
    PopupLook look{ChestMenu::OpenElementName(number), {980, 1560}, {0, -60}, "Chest"};
    // Both usual ways of closing are turned off, which leaves closing to TapToClose and its check.
    look.closeButton = false;
    look.closeOnBackdrop = false;
    Popup popup = BuildPopup(context, look);
    auto& menu = popup.root.AddComponent<OpenChestMenu>();
    menu.playerState = &context.state;
    menu.sound = &context.sound;
    menu.elementName = number;
    GameObject& body = popup.body;
    // The column's places are from the middle of the body, a little above it.
    GameObject& items = UiBox(body, "Items", {{0.5f, 0.5f}, {0, 40}, {0, 0}});
    menu.ItemsNode = &items;
    const UiPlace chestPlace{{0.5f, 0.5f}, {0, CHEST_AT}, {300, 270}};
    Image& glow = UiImage(items, "Glow", {{0.5f, 0.5f}, {0, CHEST_AT + 20}, {460, 460}}, "sparkle",
                          HudColors::SUN_YELLOW.WithAlpha(0.8f));
    for (int i = 0; i < 3; ++i) {
        Image& look_ = UiImage(items, "Frame" + std::to_string(i), chestPlace, "chest_items");
        // The three frames share one place, so switching them in ShowFrame looks like a single
        // chest changing. Open replaces the sprite given here with the chest's own icon when it
        // has a config.
        menu.frames[static_cast<size_t>(i)] = &look_.GetGameObject();
        menu.framePictures[static_cast<size_t>(i)] = &look_;
    }
    // Opening: the chest jumps; open: it sits a little larger in its glow.
    menu.frames[1]->GetTransform().SetLocalRotation(8);
    menu.frames[1]->GetTransform().SetLocalScale({1.08f, 0.92f, 1});
    menu.frames[2]->GetTransform().SetLocalScale({1.12f, 1.12f, 1});
    menu.top = &glow.GetGameObject();
    // Rows get their own node so that Sequence can scale them without shrinking the chest.
    menu.column = &UiBox(items, "Column", {{0.5f, 0.5f}, {0, 0}, {0, 0}});
    glow.GetGameObject().SetActive(false);
    menu.tapHint = &UiLocalizedLabel(body, "tapToClose", {{0.5f, 0}, {0, 10}, {800, 70}}, 44,
                                     TextAlignment::MiddleCenter, HudColors::AQUA)
                        .GetGameObject();
    // A tap anywhere closes it once every item is out; the press started on the popup, so it
    // never reaches the water.
    const auto tap = [&menu] { menu.TapToClose(); };
    // Backdrop and panel both need the listener, so that a tap beside the panel counts as well as
    // one on it.
    popup.root.Find("Backdrop")->GetComponent<Button>()->AddListener(tap);
    popup.panel.AddComponent<Button>().AddListener(tap);
    popup.frame.OnHidden([&menu] { menu.Hide(); });
    return menu;
}

}  // namespace ruvi
