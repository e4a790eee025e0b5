/*
 * Builds the settings popup, the rating popup and the object that prompts for a rating. Each
 * builder creates the widgets, gives the component its services and the handles it writes to,
 * connects the taps to its methods, and returns it. The two popup builders finish with a refresh,
 * which needs those handles in place. The rate system has to be built before the rating popup,
 * because the popup works on the state stored inside it.
 */
#include "screens/settings/settings_layout.h"

#include "hud/rate_system.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/navigation_service.h"
#include "platform/ui/rect_transform.h"
#include "screens/common/screen_context.h"
#include "screens/settings/achievement_menu.h"
#include "screens/settings/rate_menu.h"
#include "screens/settings/settings_menu.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/screen_widgets.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

namespace {

constexpr Vec2 SETTINGS_PANEL{900, 1400};
constexpr Vec2 RATE_PANEL{960, 820};
constexpr Vec2 SWITCH{760, 150};
// Rows are 150 high, so a step of 180 leaves a gap of 30 between them.
constexpr float SWITCH_STEP = 180;

// A switch row: an icon, its label, and the whole row taps.
TextButton SwitchRow(const ScreenContext& context, GameObject& body, const char* name, int index, const char* icon) {
    // Rows are placed downwards from the top of the body: index 0 sits at -30 and index 4 at -30 -
    // 180 * 4 = -750.
    TextButton row = UiTextButton(context, body, name,
                                  {{0.5f, 1}, {0, -30 - SWITCH_STEP * static_cast<float>(index)}, SWITCH}, "", "", 46);
    row.face.cornerRadius = 40;
    UiImage(row.face.GetGameObject(), "Icon", {{0, 0.5f}, {24, 0}, {100, 100}}, icon);
    // The label starts after the icon and shrinks, never runs under it or off the row.
    auto& label = *row.label.GetGameObject().GetComponent<RectTransform>();
    // The icon covers 24 to 124 from the left edge. The label is moved right to clear it and
    // narrowed to 760 - 170 = 590.
    label.SetAnchoredPosition({60, 2});
    label.SetSizeDelta({SWITCH.x - 170, SWITCH.y});
    // Without wrapping a long translation stays on one line and gets smaller, from 46 down to 26
    // at the least.
    row.label.wrap = false;
    row.label.minFontSize = 26;
    return row;
}

}  // namespace

SettingsMenu& BuildSettingsMenu(const ScreenContext& context) {
    PopupLook look;
    look.name = SettingsMenu::NAME;
    look.size = SETTINGS_PANEL;
    look.titleKey = "settingsTitle";
    Popup popup = BuildPopup(context, look);
    auto& menu = popup.root.AddComponent<SettingsMenu>();
    // UpdateValues uses the sounds and the preferences without a null check, so both must be set
    // before it runs. The ads facade may be null; the analytics row then shows off.
    menu.sounds = context.sounds;
    menu.preferences = &context.preferences;
    menu.navigation = &context.navigation;
    menu.ads = context.ads;

    TextButton music = SwitchRow(context, popup.body, "Music", 0, "icon_music");
    TextButton sound = SwitchRow(context, popup.body, "Sound", 1, "icon_sound");
    TextButton lang = SwitchRow(context, popup.body, "Language", 2, "icon_settings");
    TextButton analytics = SwitchRow(context, popup.body, "Analytics", 3, "icon_analytics");
    TextButton consent = SwitchRow(context, popup.body, "Consent", 4, "icon_privacy");
    // The menu rewrites these captions itself, since each joins a name and a current value and
    // changes with a tap or a new language.
    menu.MusicLabel = &music.label;
    menu.SoundsLabel = &sound.label;
    menu.LangLabel = &lang.label;
    menu.AnalyticsLabel = &analytics.label;
    menu.ConsentLabel = &consent.label;
    menu.MusicButtonImage = &music.face;
    menu.SoundButtonImage = &sound.face;
    menu.AnalyticsButtonImage = &analytics.face;
    // Rows that open or cycle something rather than switch on and off.
    lang.face.color = HudColors::AQUA;
    consent.face.color = HudColors::AQUA;
    music.button.AddListener([&menu] { menu.SwitchMusic(); });
    sound.button.AddListener([&menu] { menu.SwitchSound(); });
    lang.button.AddListener([&menu] { menu.SwitchLang(); });
    analytics.button.AddListener([&menu] { menu.SwitchAnalytics(); });
    consent.button.AddListener([&menu] { menu.ChangeConsent(); });

    TextButton achievements = UiTextButton(context, popup.body, "AchievementsButton",
                                           {{0.5f, 0}, {0, 40}, {SWITCH.x, 140}}, "button_orange", "achievementsTitle");
    // The pointer is copied into the listener, so a later tap does not depend on the context still
    // existing.
    NavigationService* navigation = &context.navigation;
    achievements.button.AddListener([navigation] { navigation->Show(FISHER_CATEGORY, AchievementMenu::NAME, true); });
    // Has to follow the handle assignments: an unset handle is skipped, and its row would be left
    // without a caption or colour.
    menu.UpdateValues();
    return menu;
}

RateSystem& BuildRateSystem(const ScreenContext& context) {
    // Filled in by the callback, which must have run by the time CreateObject returns, as the
    // pointer is dereferenced right after.
    RateSystem* system = nullptr;
    context.scene.CreateObject("RateSystem", nullptr, [&](GameObject& o) {
        system = &o.AddComponent<RateSystem>();
        system->playerState = &context.state;
        system->preferences = &context.preferences;
        system->settings = &context.settings;
        system->navigation = &context.navigation;
    });
    return *system;
}

RateMenu& BuildRateMenu(const ScreenContext& context, RateSystem& prompt) {
    PopupLook look;
    look.name = RateMenu::NAME;
    look.size = RATE_PANEL;
    look.titleKey = "rateTitle";
    Popup popup = BuildPopup(context, look);
    auto& menu = popup.root.AddComponent<RateMenu>();
    // The popup and the prompt share one state object, so an answer sent here is seen by the
    // prompt at once. The rate system must therefore outlive this menu.
    menu.rateState = &prompt.rateState;
    menu.playerState = &context.state;
    menu.navigation = &context.navigation;
    menu.device = context.device;

    ShadowText& ask = UiLocalizedLabel(popup.body, "rateAsk", {{0.5f, 1}, {0, -10}, {RATE_PANEL.x - 100, 120}}, 40,
                                       TextAlignment::MiddleCenter);
    ask.wrap = true;
    constexpr float STAR = 150;
    for (int i = 0; i < RateMenu::STAR_COUNT; ++i) {
        // Centres the row on the middle star, index 2. The spacing is 150 + 18 = 168, so the stars
        // sit at -336, -168, 0, 168 and 336. The 2 fits five stars only and has to change with
        // STAR_COUNT.
        const float x = (static_cast<float>(i) - 2) * (STAR + 18);
        Button& star = UiIconButton(context, popup.body, "Star" + std::to_string(i + 1),
                                    {{0.5f, 0.5f}, {x, 40}, {STAR, STAR}}, "icon_star");
        // The index is captured by value, so each star keeps its own number; index 0 sets one
        // star.
        star.AddListener([&menu, i] { menu.SetStars(i + 1); });
        menu.stars[i] = star.GetComponent<Image>();
    }
    menu.rewardText = &UiLabel(popup.body, "Stars", {{0.5f, 0.5f}, {0, -90}, {RATE_PANEL.x - 100, 70}}, 44,
                               TextAlignment::MiddleCenter, HudColors::GOLD_LIGHT);
    TextButton send =
        UiTextButton(context, popup.body, "Send", {{0.5f, 0}, {0, 20}, {460, 130}}, "button_green", "rateSend");
    send.button.AddListener([&menu] { menu.Yes(); });
    menu.sendButton = &send.button;
    // Runs after all handles are set, so the popup starts with unlit stars, the hint to tap one
    // and a disabled send button.
    menu.SetStars(0);
    return menu;
}

}  // namespace ruvi
