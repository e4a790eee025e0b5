/*
 * Shows a held chest with its remaining time and the price of opening it now. A tap on a chest
 * event reaches every chest menu, but only one that serves the chest stores it in the shared
 * playerChest and shows itself; Update then keeps time, price and button current. Open pays and
 * moves on to the opening screen, while a chest without a config can only be removed.
 */
#include "screens/progress/chest_menu.h"

#include "localization/localization.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/navigation_service.h"
#include "platform/ui/rect_transform.h"
#include "screens/common/screen_context.h"
#include "state/player_state.h"
#include "state/records/chest_config.h"
#include "state/util.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/screen_widgets.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

// Shared by all chest menus, so each must check Serves before it acts on the chest in Update.
std::shared_ptr<PlayerChest> ChestMenu::playerChest;

// Has to be called once after the component is added: Show, Held and Open use both pointers
// unchecked, and taps arrive only through this subscription.
void ChestMenu::Attach(PlayerState& state, NavigationService& navigationService) {
    playerState = &state;
    navigation = &navigationService;
    subs_.Add(state.eventObservers, static_cast<IEventObserver*>(this));
}

void ChestMenu::OnDestroy() {
    // The chest belongs to this run's state.
    playerChest = nullptr;
}

// A chest that lost its config has no openMenu to match, so the menu flagged servesLostChests
// takes it.
bool ChestMenu::Serves(const PlayerChest& chest) const {
    if (chest.chestConfig == nullptr) return servesLostChests;
    return chest.chestConfig->type == ChestType::Items && chest.chestConfig->openMenu == elementName;
}

// Compares pointers, not contents: the chest shown must be the very one in the player's list, so
// one that has since been opened or removed no longer counts.
bool ChestMenu::Held() const {
    const auto& held = playerState->playerChests;
    return playerChest != nullptr && std::find(held.begin(), held.end(), playerChest) != held.end();
}

void ChestMenu::OnEventCallback(const PlayerEventPtr& e) {
    if (e->eventType != PlayerEventType::CHEST) return;
    // The cast gives null when the event carries no chest, and the tap is then ignored.
    auto chest = std::dynamic_pointer_cast<PlayerChest>(e->eventData);
    if (chest == nullptr || !Serves(*chest)) return;
    playerChest = chest;
    Show();
}

void ChestMenu::Show() {
    // playerChest must be set by now; OnEventCallback stores it just before calling.
    const ChestConfig* c = playerChest->chestConfig;
    openButtonText->SetText(Localization::GetString(c != nullptr ? "Unlock" : "Remove"));
    if (c != nullptr) {
        title->SetText(Localization::GetString("Items:") + " " + c->ItemsRange());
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
    // playerChest is null after Open or Remove, and may belong to another menu.
    if (playerChest != nullptr && Serves(*playerChest)) UpdateTime();
}

void ChestMenu::UpdateTime() {
    if (playerChest->chestConfig == nullptr) {
        freeOpenText->SetText("");
        openPriceText->SetText("");
        priceIcon->SetActive(false);
        priceClose->SetText("");
        // Removing costs nothing, so only Held decides here.
        openButton->interactable = Held();
        return;
    }
    freeOpenText->SetText(Localization::GetString("Open for free in:") + " " + Util::TimeToString(playerChest->time));
    priceIcon->SetActive(true);
    priceClose->SetText(")");
    // Asked anew at each refresh, so price, colour and button follow the chest's current cost and
    // the player's current pearls.
    const int cost = playerChest->OpenCost();
    const bool affordable = playerState->HasPearlResource(cost);
    openButton->interactable = affordable && Held();
    const std::string number = std::to_string(cost);
    // A cost of 15 reads "(cost: 15", with the number in red when the pearls do not suffice; the
    // closing bracket is a label of its own after the pearl icon.
    openPriceText->SetText(Localization::GetString("(cost:") + " " +
                           (affordable ? number : "<color=red>" + number + "</color>"));
}

void ChestMenu::Open() {
    if (!Held()) return;
    if (playerChest->chestConfig == nullptr) {
        Remove();
        return;
    }
    // Checked again at the press, since the button's state dates from the last refresh.
    const int cost = playerChest->OpenCost();
    if (!playerState->HasPearlResource(cost)) return;
    // The local copy keeps the chest alive for the lines below, while clearing the shared pointer
    // first stops Update and a second press from using a chest already being opened.
    const std::shared_ptr<PlayerChest> chest = playerChest;
    playerChest = nullptr;
    playerState->OpenChest(chest, cost);
    navigation->Hide(FISHER_CATEGORY, ElementName(elementName));
    navigation->Show(FISHER_CATEGORY, OpenElementName(chest->chestConfig->openMenu), true);
}

void ChestMenu::Remove() {
    // Same order as in Open: keep a copy, clear the shared pointer, then change the state.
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
    // Comes after elementName and servesLostChests, which Serves reads as soon as events can
    // arrive.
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
    // Raised by 28 to leave room for the price line along the button's lower edge.
    open.label.GetGameObject().GetComponent<RectTransform>()->SetAnchoredPosition({0, 28});
    menu.openButtonText = &open.label;
    // "(cost: 15", the pearl and ")": the price ends at the pearl whatever its length.
    GameObject& face = open.face.GetGameObject();
    menu.openPriceText =
        &UiLabel(face, "Price", {{0.5f, 0}, {-50, 18}, {380, 60}}, 38, TextAlignment::MiddleRight, HudColors::GOLD_LIGHT);
    // Lets a long translation or a large cost shrink from 38 down to 26 to fit the 380 wide box.
    menu.openPriceText->minFontSize = 26;
    menu.priceIcon = &UiImage(face, "PriceIcon", {{0.5f, 0}, {168, 26}, {44, 44}}, "icon_pearl").GetGameObject();
    menu.priceClose =
        &UiLabel(face, "PriceClose", {{0.5f, 0}, {206, 18}, {26, 60}}, 38, TextAlignment::MiddleLeft, HudColors::GOLD_LIGHT);
    menu.priceClose->SetText(")");
    menu.openButton = &open.button;
    // The listener holds a plain reference, so the menu must live as long as the button; it sits
    // on the root of the popup that contains the button.
    open.button.AddListener([&menu] { menu.Open(); });
    return menu;
}

}  // namespace ruvi
