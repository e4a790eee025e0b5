/*
 * Fills and shows the welcome back popup when the player state reports its start. BuildAwayMenu
 * creates the popup and its three lines and calls Attach, which subscribes to the state's
 * observers; OnStateInit then checks the length of the absence and calls Show. Show reads the away
 * figures from the state at that moment, so Attach must have run and the text handles must be set
 * before it.
 */
#include "screens/events/away_menu.h"

#include "hud/hud_widgets.h"
#include "hud/shadow_text.h"
#include "localization/localization.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/navigation_service.h"
#include "screens/common/popup_frame.h"
#include "screens/common/screen_context.h"
#include "screens/common/screen_widgets.h"
#include "state/player_state.h"
#include "state/util.h"

namespace ruvi {

void AwayMenu::Attach(PlayerState& state, NavigationService& navigationService) {
    playerState = &state;
    navigation = &navigationService;
    subs_.Add(state.stateObservers, static_cast<IStateObserver*>(this));
}

// The limit is 15 * 60 = 900 seconds and is itself long enough: 900 shows the popup, 899 does not.
void AwayMenu::OnStateInit() {
    if (playerState->away.seconds >= SHOWN_AFTER_SECONDS) Show();
}

void AwayMenu::Show() {
    const PlayerState& s = *playerState;
    timeText->SetText(
        Localization::GetStringWithString("awayTime", Util::TimeToString(static_cast<float>(s.away.seconds))));
    // Tells the worth of the catch, not its count: 30 gathered at a price of 20 go in as 600.
    fishnetText->SetText(Localization::GetStringWithString(
        "awayFishnet", Util::MainResourceToString(s.netPrice * s.away.netGathered)));
    chestsText->SetText(Localization::GetStringWithInt("awayChests", s.away.chestsReady));
    navigation->Show(FISHER_CATEGORY, NAME, true);
}

AwayMenu& BuildAwayMenu(const ScreenContext& context) {
    // The fields left out keep PopupLook's defaults: the cross, the tap beside the panel and the
    // Fisher category.
    const Popup popup = BuildPopup(context, {AwayMenu::NAME, {860, 820}, {0, -40}, "awayTitle"});
    auto& menu = popup.root.AddComponent<AwayMenu>();
    menu.Attach(context.state, context.navigation);
    menu.frame = &popup.frame;
    GameObject& body = popup.body;
    UiImage(body, "Fishnet", {{0.5f, 1}, {0, -10}, {160, 160}}, "icon_fishnet");
    const auto line = [&](const char* name, float y, float size, Color color) -> ShadowText& {
        ShadowText& text = UiLabel(body, name, {{0.5f, 1}, {0, y}, {780, 80}}, size, TextAlignment::MiddleCenter, color);
        text.wrap = true;
        return text;
    };
    menu.timeText = &line("Time", -190, 40, HudColors::AQUA);
    menu.fishnetText = &line("Fishnet", -280, 48, HudColors::SUN_YELLOW);
    menu.chestsText = &line("Chests", -370, 40, HudColors::GOLD_LIGHT);
    TextButton ok = UiTextButton(context, body, "OK", {{0.5f, 0}, {0, 20}, {420, 130}}, "button_green", "OK", 46);
    PopupFrame* frame = &popup.frame;
    ok.button.AddListener([frame] { frame->Close(); });
    return menu;
}

}  // namespace ruvi
