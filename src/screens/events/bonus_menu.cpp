/*
 * Shows a running bonus and its remaining time in one popup with two pages. An event from the
 * player state picks the page; ShowPage switches the pictures, fills the texts and opens the popup
 * through the navigation service, and Update then refreshes the figures about once a second. The
 * numbers are read from PlayerState on each refresh and no copy is kept, so page_ alone decides
 * which bonus is read.
 */
#include "screens/events/bonus_menu.h"

#include <string>

#include "localization/localization.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/navigation_service.h"
#include "screens/common/screen_context.h"
#include "state/player_state.h"
#include "state/util.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

BonusMenu* BonusMenu::instance = nullptr;

// Has to run before an event or a refresh, since ShowPage and Refresh use these pointers
// unchecked. The last menu attached becomes the instance.
void BonusMenu::Attach(PlayerState& state, NavigationService& navigationService) {
    playerState = &state;
    navigation = &navigationService;
    subs_.Add(state.eventObservers, static_cast<IEventObserver*>(this));
    instance = this;
}

void BonusMenu::OnDestroy() {
    // A menu that another has replaced as instance must not clear the newer one's pointer.
    if (instance == this) instance = nullptr;
}

void BonusMenu::OnEventCallback(const PlayerEventPtr& e) {
    if (e->eventType == PlayerEventType::FISH_VALUE_BONUS) ShowBonus();
    if (e->eventType == PlayerEventType::CRIT_BONUS) ShowCritBonus();
}

// x3 gives (3 - 1) * 100 = 200, and x1 gives 0.
int BonusMenu::AddedPercent(int multiplier) {
    return (multiplier - 1) * 100;
}

void BonusMenu::ShowBonus() {
    ShowPage(Page::Value);
}

void BonusMenu::ShowCritBonus() {
    ShowPage(Page::Crit);
}

void BonusMenu::ShowPage(Page page) {
    page_ = page;
    const bool crit = page == Page::Crit;
    back->SetActive(!crit);
    icon->SetActive(!crit);
    backCrit->SetActive(crit);
    iconCrit->SetActive(crit);
    bonusText->SetText(Localization::GetString(crit ? "CritBonus" : "ValueBonus"));
    Refresh();
    // The texts have just been refreshed, so the next refresh is due a full REFRESH_TIME later.
    sinceRefresh_ = 0;
    navigation->Show(FISHER_CATEGORY, NAME, true);
}

void BonusMenu::Refresh() {
    const PlayerState& s = *playerState;
    const bool crit = page_ == Page::Crit;
    valueText->SetText("+" + std::to_string(AddedPercent(crit ? s.bonusCritMult : s.bonusValueMult)) + "%");
    timeText->SetText(Util::TimeToString(crit ? s.bonusCritTime : s.bonusValueTime));
}

void BonusMenu::Update(float dt) {
    sinceRefresh_ += dt;
    if (sinceRefresh_ < REFRESH_TIME) return;
    // Starts from zero and drops the excess: with steps of 0.3 the refresh comes at 1.2, not at
    // 1.0.
    sinceRefresh_ = 0;
    Refresh();
}

BonusMenu& BuildBonusMenu(const ScreenContext& context) {
    Popup popup = BuildPopup(context, {BonusMenu::NAME, {820, 860}, {0, -40}, "Bonus"});
    auto& menu = popup.root.AddComponent<BonusMenu>();
    menu.Attach(context.state, context.navigation);
    GameObject& body = popup.body;
    // The pictures of both pages share one place, as ShowPage leaves one of each pair active.
    const UiPlace backing{{0.5f, 1}, {0, -10}, {360, 360}};
    menu.back = &UiImage(body, "Back", backing, "", HudColors::AQUA.WithAlpha(0.35f), 180).GetGameObject();
    menu.backCrit = &UiImage(body, "BackCrit", backing, "", HudColors::CORAL_RED.WithAlpha(0.35f), 180).GetGameObject();
    const UiPlace picture{{0.5f, 1}, {0, -50}, {280, 280}};
    menu.icon = &UiImage(body, "Icon", picture, "icon_fish_value").GetGameObject();
    menu.iconCrit = &UiImage(body, "IconCrit", picture, "icon_crit").GetGameObject();
    menu.bonusText = &UiLabel(body, "BonusText", {{0.5f, 1}, {0, -390}, {740, 70}}, 46, TextAlignment::MiddleCenter,
                              HudColors::AQUA);
    ShadowText& value = UiLabel(body, "Value", {{0.5f, 1}, {0, -470}, {740, 110}}, 96, TextAlignment::MiddleCenter,
                                HudColors::SUN_YELLOW);
    value.outline = 3;
    menu.valueText = &value;
    menu.timeText = &UiLabel(body, "Time", {{0.5f, 1}, {0, -590}, {740, 80}}, 60, TextAlignment::MiddleCenter);
    return menu;
}

}  // namespace ruvi
