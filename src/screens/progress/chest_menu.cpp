#include "screens/progress/chest_menu.h"

#include <algorithm>

#include "hud/hud_widgets.h"
#include "hud/shadow_text.h"
#include "localization/localization.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/navigation_service.h"
#include "platform/ui/rect_transform.h"
#include "screens/common/popup_frame.h"
#include "screens/common/screen_context.h"
#include "screens/common/screen_widgets.h"
#include "state/player_state.h"
#include "state/records/chest_config.h"
#include "state/util.h"

namespace ruvi {

std::shared_ptr<PlayerChest> ChestMenu::playerChest;

void ChestMenu::Attach(PlayerState& state, NavigationService& navigationService) {
    playerState = &state;
    navigation = &navigationService;
    subs_.Add(state.eventObservers, static_cast<IEventObserver*>(this));
}

void ChestMenu::OnDestroy() {
    // The chest belongs to this run's state.
    playerChest = nullptr;
}

int ChestMenu::Cost(const PlayerChest& chest) {
    const ChestConfig* c = chest.chestConfig;
    if (c == nullptr || !(c->openTime > 0) || !(chest.time > 0)) return 0;
    const float cost = chest.time / c->openTime * static_cast<float>(c->openPrice);
    // A saved time beyond the full countdown never costs more than the full price.
    return std::clamp(static_cast<int>(std::min(cost, static_cast<float>(c->openPrice))), 0, c->openPrice);
}

bool ChestMenu::Serves(const PlayerChest& chest) const {
    if (chest.chestConfig == nullptr) return servesLostChests;
    return chest.chestConfig->type == ChestType::Items && chest.chestConfig->openMenu == elementName;
}

bool ChestMenu::Held() const {
    const auto& held = playerState->playerChests;
    return playerChest != nullptr && std::find(held.begin(), held.end(), playerChest) != held.end();
}

void ChestMenu::OnEventCallback(const PlayerEventPtr& e) {
    if (e->eventType != PlayerEventType::CHEST) return;
    auto chest = std::dynamic_pointer_cast<PlayerChest>(e->eventData);
    if (chest == nullptr || !Serves(*chest)) return;
    playerChest = chest;
    Show();
}

void ChestMenu::Show() {
    const ChestConfig* c = playerChest->chestConfig;
    openButtonText->SetText(Localization::GetString(c != nullptr ? "Unlock" : "Remove"));
    if (c != nullptr) {
        title->SetText(Localization::GetString("Items:") + " " + std::to_string(c->min) + "-" + std::to_string(c->max));
        titleIcon->sprite = c->eventIcon;
        chestIcon->sprite = c->chestIcon;
    } else {
        title->SetText(Localization::GetString("chestGone"));
        titleIcon->sprite = "icon_chest_event";
        chestIcon->sprite = "icon_lock";
    }
    UpdateTime();
    navigation->Show(FISHER_CATEGORY, ElementName(elementName), true);
}

void ChestMenu::Update(float /*dt*/) {
    if (playerChest != nullptr && Serves(*playerChest)) UpdateTime();
}

void ChestMenu::UpdateTime() {
    if (playerChest->chestConfig == nullptr) {
        freeOpenText->SetText("");
        openPriceText->SetText("");
        openButton->interactable = Held();
        return;
    }
    freeOpenText->SetText(Localization::GetString("Open for free in:") + " " + Util::TimeToString(playerChest->time));
    const int cost = Cost(*playerChest);
    const bool affordable = playerState->HasPearlResource(cost);
    openButton->interactable = affordable && Held();
    const std::string number = std::to_string(cost);
    openPriceText->SetText(Localization::GetString("(cost:") + " " +
                           (affordable ? number : "<color=red>" + number + "</color>"));
}

void ChestMenu::Open() {
    if (!Held()) return;
    if (playerChest->chestConfig == nullptr) {
        Remove();
        return;
    }
    const int cost = Cost(*playerChest);
    if (!playerState->HasPearlResource(cost)) return;
    const std::shared_ptr<PlayerChest> chest = playerChest;
    playerChest = nullptr;
    playerState->OpenChest(chest, cost);
    navigation->Hide(FISHER_CATEGORY, ElementName(elementName));
    navigation->Show(FISHER_CATEGORY, OpenElementName(chest->chestConfig->openMenu), true);
}

void ChestMenu::Remove() {
    const std::shared_ptr<PlayerChest> chest = playerChest;
    playerChest = nullptr;
    playerState->RemoveChest(chest);
    if (auto* frame = GetComponent<PopupFrame>()) frame->Close();
}

ChestMenu& BuildChestMenu(const ScreenContext& context, int number, bool servesLostChests) {
    Popup popup = BuildPopup(context, {ChestMenu::ElementName(number), {900, 1100}, {0, -40}, "Chest"});
    auto& menu = popup.root.AddComponent<ChestMenu>();
    menu.elementName = number;
    menu.servesLostChests = servesLostChests;
    menu.Attach(context.state, context.navigation);
    GameObject& body = popup.body;
    menu.titleIcon = &UiImage(popup.panel, "TitleIcon", {{0, 1}, {40, -22}, {86, 86}}, "icon_chest_event");
    menu.title =
        &UiLabel(body, "Title", {{0.5f, 1}, {0, -10}, {800, 70}}, 48, TextAlignment::MiddleCenter, HudColors::AQUA);
    GameObject& picture = UiBox(body, "Picture", {{0.5f, 1}, {0, -100}, {420, 380}});
    menu.chestIcon = &UiImage(picture, "ChestIcon", {{0.5f, 0.5f}, {0, 0}, {360, 320}}, "chest_items");
    menu.freeOpenText = &UiLabel(body, "FreeOpen", {{0.5f, 1}, {0, -510}, {800, 70}}, 44, TextAlignment::MiddleCenter);
    TextButton open =
        UiTextButton(context, body, "OpenButton", {{0.5f, 0}, {0, 30}, {520, 190}}, "button_green", "", 52);
    open.label.GetGameObject().GetComponent<RectTransform>()->SetAnchoredPosition({0, 28});
    menu.openButtonText = &open.label;
    menu.openPriceText = &UiLabel(open.face.GetGameObject(), "Price", {{0.5f, 0}, {0, 18}, {480, 60}}, 38,
                                  TextAlignment::MiddleCenter, HudColors::GOLD_LIGHT);
    menu.openButton = &open.button;
    open.button.AddListener([&menu] { menu.Open(); });
    return menu;
}

}  // namespace ruvi
