/*
 * Fills and runs a popup for one team member at a time. Show remembers the member, writes the
 * values into the widgets and then navigates to the screen; the buy button leads to Upgrade, which
 * purchases and closes the popup. Everything reads the shared teamMember and playerState, so the
 * builder has to wire the handles before Show is called.
 */
#include "screens/progress/member_upgrade_menu.h"

#include "localization/localization.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/navigation_service.h"
#include "platform/ui/rect_transform.h"
#include "screens/common/screen_context.h"
#include "screens/progress/upgrade_menu.h"
#include "state/player_state.h"
#include "state/util.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/screen_widgets.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

MemberUpgradeMenu* MemberUpgradeMenu::instance = nullptr;

namespace {

constexpr Vec2 PANEL_SIZE{900, 1300};

}  // namespace

// Clears the pointer only while it still refers to this menu, so destroying an older menu leaves a
// newer one registered.
MemberUpgradeMenu::~MemberUpgradeMenu() {
    if (instance == this) instance = nullptr;
}

// Only the address of the member is kept, so the config must outlive its use here. Values are
// written before navigating, so the screen does not open with the previous member's text.
void MemberUpgradeMenu::Show(const TeamMemberConfig& member) {
    teamMember = &member;
    UpdateValues();
    GetScene().FindService<NavigationService>()->Show(FISHER_CATEGORY, NAME, true);
}

// Reaching the required level exactly unlocks: with minLevel 5, a bestLevel of 4 is locked and 5
// is not. With no member chosen the answer is false, so callers check for null themselves.
bool MemberUpgradeMenu::IsLocked() const {
    return teamMember != nullptr && playerState->bestLevel < teamMember->minLevel;
}

void MemberUpgradeMenu::UpdateValues() {
    if (teamMember == nullptr) return;
    const TeamMemberConfig& t = *teamMember;
    const bool locked = IsLocked();
    avatar->sprite = locked ? t.lockedIcon : t.icon;
    nameText->SetText(Localization::GetString("memberName" + std::to_string(t.id)));
    descText->SetText(locked ? UpgradeMenu::RequiredLevelText(t) : Localization::GetString("memberDesc" + std::to_string(t.id)));
    const int level = playerState->GetHiredLevel(t);
    abilities->SetText(UpgradeMenu::GetLevelEffectsText(*playerState, t.upgrades, level, true));
    priceText->SetText(std::to_string(playerState->GetMemberPrice(t)));
    upgradeText->SetText(Localization::GetString(level <= 0 ? "HIRE!" : "LEVEL UP!"));
    levelUpIcon->SetActive(false);
    // A locked member has no button at all; an unlocked one the player cannot afford keeps a
    // visible button that does not react.
    button->GetGameObject().SetActive(!locked);
    button->interactable = !locked && playerState->CanPurchaseMember(t);
}

void MemberUpgradeMenu::Upgrade() {
    // The conditions are tested again here because the button's state dates from the last
    // UpdateValues and the player's state may have changed since.
    if (teamMember == nullptr || IsLocked() || !playerState->CanPurchaseMember(*teamMember)) return;
    playerState->PurchaseMember(*teamMember);
    if (PopupFrame* popup = frame.Get()) popup->Close();
}

MemberUpgradeMenu& BuildMemberUpgradeMenu(const ScreenContext& context) {
    PopupLook look;
    look.name = MemberUpgradeMenu::NAME;
    look.size = PANEL_SIZE;
    look.offset = {0, -20};
    const Popup popup = BuildPopup(context, look);
    auto& menu = popup.root.AddComponent<MemberUpgradeMenu>();
    MemberUpgradeMenu::instance = &menu;
    menu.playerState = &context.state;
    menu.frame = &popup.frame;
    menu.nameText = &popup.title;

    GameObject& body = popup.body;
    Image& picture = UiImage(body, "Picture", {{0.5f, 1}, {0, -10}, {340, 340}}, "", HudColors::BACKING, 40);
    menu.avatar = &UiImage(picture.GetGameObject(), "Avatar", {{0.5f, 0.5f}, {0, 0}, {300, 300}}, "");
    menu.levelUpIcon = &UiIndicator(picture.GetGameObject(), "LevelUp");
    menu.descText = &UiLabel(body, "Desc", {{0.5f, 1}, {0, -370}, {780, 150}}, 38, TextAlignment::MiddleCenter);
    menu.descText->wrap = true;
    menu.abilities = &UiLabel(body, "Abilities", {{0.5f, 1}, {0, -540}, {780, 220}}, 36, TextAlignment::UpperCenter,
                              HudColors::AQUA);

    const Vec2 buttonSize{620, 140};
    TextButton buy = UiTextButton(context, body, "Buy", {{0.5f, 0}, {0, 10}, buttonSize}, "button_green", "", 44);
    buy.button.AddListener([&menu] { menu.Upgrade(); });
    menu.button = &buy.button;
    menu.upgradeText = &buy.label;
    // The label moves 110 left and narrows to 360 of the button's 620, leaving the right side to
    // the pearl icon and the price.
    buy.label.GetGameObject().GetComponent<RectTransform>()->SetAnchoredPosition({-110, 2});
    buy.label.GetGameObject().GetComponent<RectTransform>()->SetSizeDelta({360, buttonSize.y});
    UiImage(buy.face.GetGameObject(), "Icon", {{1, 0.5f}, {-150, 2}, {60, 60}}, "icon_pearl");
    menu.priceText = &UiLabel(buy.face.GetGameObject(), "Price", {{1, 0.5f}, {-16, 2}, {120, 80}}, 40,
                              TextAlignment::MiddleLeft, HudColors::PEARL_LILAC);
    return menu;
}

}  // namespace ruvi
