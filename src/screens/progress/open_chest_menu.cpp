#include "screens/progress/open_chest_menu.h"

#include "hud/hud_widgets.h"
#include "hud/shadow_text.h"
#include "platform/audio/sound_service.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/tween_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "screens/common/popup_frame.h"
#include "screens/common/screen_context.h"
#include "screens/common/screen_widgets.h"
#include "screens/progress/chest_menu.h"
#include "state/player_state.h"
#include "state/records/chest_config.h"

namespace ruvi {

namespace {

constexpr float CHEST_AT = 380;  // the chest's height under ItemsNode
constexpr float RISE = 400;      // how high an item flies before it lands
constexpr float DROP = 200;      // how far below the chest an item starts
constexpr float FLIGHT = 0.3f;

}  // namespace

Vec2 OpenChestMenu::PlaceOf(int place) {
    if (place < 2) return {300, CHEST_Y - ROW_Y * static_cast<float>(place)};
    const int row = 2 + (place - 2) / 5;
    const int step = (place - 2) % 5;
    const float x =
        row % 2 == 0 ? 300.0f - 150.0f * static_cast<float>(step) : -300.0f + 150.0f * static_cast<float>(step);
    return {x, CHEST_Y - ROW_Y * static_cast<float>(row)};
}

void OpenChestMenu::OnEnable() {
    Open();
}

void OpenChestMenu::Open() {
    complete = false;
    chest = playerState->activeChest;
    told_ = chest == nullptr;
    tapHint->SetActive(false);
    for (const Handle<GameObject>& item : itemList) {
        if (GameObject* picture = item.Get()) GetScene().Destroy(*picture);
    }
    itemList.clear();
    if (chest != nullptr && chest->chestConfig != nullptr) {
        for (const Handle<Image>& picture : framePictures) picture->sprite = chest->chestConfig->chestIcon;
    }
    StartRoutine(Sequence());
}

void OpenChestMenu::ShowFrame(int index) {
    for (size_t i = 0; i < frames.size(); ++i) frames[i]->SetActive(static_cast<int>(i) == index);
    top->SetActive(index == 2);
}

Routine OpenChestMenu::Sequence() {
    ShowFrame(0);
    co_await WaitSeconds{1.2f};
    sound->Play("chest_open", 1, 1);
    ShowFrame(1);
    co_await WaitSeconds{0.2f};
    ShowFrame(2);
    const std::vector<int> items = chest != nullptr ? chest->items : std::vector<int>{};
    TweenManager& tweens = GetScene().Tweens();
    for (int index : items) {
        const auto& config = playerState->globalConfig->items;
        if (index < 0 || index >= static_cast<int>(config.size())) continue;
        Image& picture = UiImage(*ItemsNode, "Item", {{0.5f, 0.5f}, {0, CHEST_AT - DROP}, {ITEM_SIZE, ITEM_SIZE}},
                                 config[static_cast<size_t>(index)].icon);
        GameObject& item = picture.GetGameObject();
        sound->Play("chest_object", 1, 1);
        const Vec3 start = item.GetTransform().LocalPosition();
        Handle<GameObject> handle(&item);
        tweens.LocalMove(item, {start.x, CHEST_Y + RISE, 0}, FLIGHT).OnComplete([this, handle] {
            GameObject* flying = handle.Get();
            if (flying == nullptr) return;
            const Vec2 rest = PlaceOf(0);
            GetScene().Tweens().Scale(*flying, 0.5f, FLIGHT);
            GetScene().Tweens().LocalMove(*flying, {rest.x, rest.y, 0}, FLIGHT);
        });
        for (size_t i = 0; i < itemList.size(); ++i) {
            if (GameObject* older = itemList[i].Get()) {
                const Vec2 next = PlaceOf(static_cast<int>(i) + 1);
                tweens.LocalMove(*older, {next.x, next.y, 0}, FLIGHT).SetDelay(FLIGHT);
            }
        }
        itemList.insert(itemList.begin(), handle);
        co_await WaitSeconds{0.8f};
    }
    complete = true;
    tapHint->SetActive(true);
}

void OpenChestMenu::TapToClose() {
    if (!complete) return;
    if (auto* frame = GetComponent<PopupFrame>()) frame->Close();
}

void OpenChestMenu::Hide() {
    if (told_ || chest == nullptr) return;
    told_ = true;
    playerState->FinishChestOpening(*chest);
}

OpenChestMenu& BuildOpenChestMenu(const ScreenContext& context, int number) {
    PopupLook look{ChestMenu::OpenElementName(number), {980, 1560}, {0, -60}, "Chest"};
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
        menu.frames[static_cast<size_t>(i)] = &look_.GetGameObject();
        menu.framePictures[static_cast<size_t>(i)] = &look_;
    }
    // Opening: the chest jumps; open: it sits a little larger in its glow.
    menu.frames[1]->GetTransform().SetLocalRotation(8);
    menu.frames[1]->GetTransform().SetLocalScale({1.08f, 0.92f, 1});
    menu.frames[2]->GetTransform().SetLocalScale({1.12f, 1.12f, 1});
    menu.top = &glow.GetGameObject();
    glow.GetGameObject().SetActive(false);
    menu.tapHint = &UiLocalizedLabel(body, "tapToClose", {{0.5f, 0}, {0, 10}, {800, 70}}, 44,
                                     TextAlignment::MiddleCenter, HudColors::AQUA)
                        .GetGameObject();
    // A tap anywhere closes it once every item is out; the press started on the popup, so it
    // never reaches the water.
    const auto tap = [&menu] { menu.TapToClose(); };
    popup.root.Find("Backdrop")->GetComponent<Button>()->AddListener(tap);
    popup.panel.AddComponent<Button>().AddListener(tap);
    popup.frame.OnHidden([&menu] { menu.Hide(); });
    return menu;
}

}  // namespace ruvi
