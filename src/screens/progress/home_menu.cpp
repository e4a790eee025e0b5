/*
 * Shows what an ascent would bring and carries it out on confirmation. The texts are worked out
 * from the player state whenever the popup is enabled. Confirming changes the state first, then
 * hides the popup and the map behind it, and last has the map rebuild itself from the new state.
 */
#include "screens/progress/home_menu.h"

#include <fmt/format.h>

#include "localization/localization.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/navigation_service.h"
#include "screens/common/screen_context.h"
#include "screens/progress/map_menu.h"
#include "state/player_state.h"
#include "state/records/global_config.h"
#include "state/util.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/screen_widgets.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

namespace {

constexpr Vec2 PANEL_SIZE{900, 900};
// Factors up to this are written with one decimal, larger ones with the magnitude suffix.
constexpr double PLAIN_FACTOR_LIMIT = 1000;

}  // namespace

std::string HomeMenu::FactorText(double factor) {
    // 3.24 is written "×3.2"; 1000 and above go to AnyResourceToString.
    return "×" + (factor < PLAIN_FACTOR_LIMIT ? fmt::format("{:.1f}", factor) : Util::AnyResourceToString(factor));
}

std::string HomeMenu::GainText(const PlayerState& state) {
    const double now = state.GetAscentFactor(state.GetExp());
    // The gain multiplies the present factor: at 2.0 with a gain of 1.5 the text reads "×2.0 →
    // ×3.0".
    return FactorText(now) + " → " + FactorText(now * state.GetAscentGain());
}

void HomeMenu::OnEnable() {
    UpdateValues();
}

void HomeMenu::UpdateValues() {
    const int collect = playerState->GetExpNext();
    expText->SetText("+" + std::to_string(collect) + " EXP");
    bonusText->SetText(Localization::GetStringWithString("HomeRewardGain", GainText(*playerState) + " (" +
                                                                     FactorText(playerState->GetAscentGain()) + ")"));
    // One answer drives both the button and the hint, so the hint is empty exactly when the button
    // can be pressed.
    const bool open = playerState->CanAscend();
    if (Button* go = goButton.Get()) go->interactable = open;
    if (ShadowText* need = needText.Get()) {
        need->SetText(open ? std::string()
                           : Localization::GetStringWithString(
                                 "homeNeeds", FactorText(playerState->globalConfig->economy.ascentMinGain)));
    }
}

void HomeMenu::ExecuteAscending() {
    // Asked again here, because the button's state dates from the last UpdateValues.
    if (!playerState->CanAscend()) return;
    playerState->Ascend();
    auto* navigation = GetScene().FindService<NavigationService>();
    navigation->Hide(FISHER_CATEGORY, NAME);
    navigation->Hide(FISHER_CATEGORY, MapMenu::NAME);
    // Init reads the player's level to choose the picture, so it has to run after Ascend. The map
    // screen may not exist, hence the null check.
    if (MapMenu::instance != nullptr) MapMenu::instance->Init();
}

void HomeMenu::Hide() {
    if (PopupFrame* popup = frame.Get()) popup->Close();
}

HomeMenu& BuildHomeMenu(const ScreenContext& context) {
    PopupLook look;
    look.name = HomeMenu::NAME;
    look.size = PANEL_SIZE;
    look.offset = {0, 0};
    look.titleKey = "homeTitle";
    const Popup popup = BuildPopup(context, look);
    auto& menu = popup.root.AddComponent<HomeMenu>();
    menu.playerState = &context.state;
    menu.frame = &popup.frame;

    GameObject& body = popup.body;
    UiImage(body, "Icon", {{0.5f, 1}, {0, -10}, {160, 160}}, "icon_home");
    UiLocalizedLabel(body, "homeText", {{0.5f, 1}, {0, -190}, {800, 130}}, 36, TextAlignment::MiddleCenter).wrap = true;
    menu.expText = &UiLabel(body, "Exp", {{0.5f, 1}, {0, -330}, {800, 80}}, 62, TextAlignment::MiddleCenter,
                            HudColors::SUN_YELLOW);
    menu.bonusText = &UiLabel(body, "Bonus", {{0.5f, 1}, {0, -420}, {800, 70}}, 40, TextAlignment::MiddleCenter,
                              HudColors::GOLD_LIGHT);
    menu.needText = &UiLabel(body, "Needs", {{0.5f, 1}, {0, -500}, {800, 60}}, 34, TextAlignment::MiddleCenter,
                             HudColors::AQUA);
    TextButton go =
        UiTextButton(context, body, "Confirm", {{0.5f, 0}, {0, 10}, {520, 130}}, "button_green", "homeGo", 46);
    // The capture refers to the component itself, not to this function's local name, so the
    // listener stays valid after the return for as long as the component lives.
    go.button.AddListener([&menu] { menu.ExecuteAscending(); });
    menu.goButton = &go.button;
    return menu;
}

}  // namespace ruvi
