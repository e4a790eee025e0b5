/*
 * Assembles the main HUD as a tree of widgets and wires it to one GameMenu component.
 * BuildGameMenu() registers the pop-up and background templates, then creates the root, fills in
 * the menu's data and runs the section builders. The builders defined here add their widgets under
 * that root and store the addresses in the menu's fields, through which the menu can reach them
 * later. Positions count from the anchor of each place with y upwards, so items hung from the top
 * edge have a negative y.
 */
#include "hud/game_menu_layout.h"

#include "hud/background_templates.h"
#include "hud/game_menu.h"
#include "hud/wave_panel.h"
#include "hud/wave_panel_layout.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "state/player_state.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

namespace {

constexpr Vec2 CENTRE{0.5f, 0.5f};
constexpr float HEADER_HEIGHT = 330;
constexpr float COUNTER_HEIGHT = 88;
constexpr float MONEY_WIDTH = 500;
// The counter pills end 18 + 88 = 106 below the top; the boxes start 18 further down and end at
// 124 + 168 = 292, inside the 330-high header.
constexpr float INFO_TOP = 124;  // the damage and fish-health boxes, from the top
constexpr Vec2 INFO_SIZE{310, 168};
constexpr Vec2 BUTTON_SIZE{240, 104};
constexpr float BUTTON_MARGIN = 44;
constexpr float FISH_ICON_BOX = 78;
constexpr Vec2 HEALTH_BAR{220, 38};

void RegisterRewardTemplate(Scene& scene) {
    scene.RegisterTemplate(FISH_REWARD_TEMPLATE, [](GameObject& root) {
        auto& rect = root.AddComponent<RectTransform>();
        rect.SetSizeDelta({460, 96});
        // Taps pass through the reward text, so it can't swallow one meant for what lies beneath.
        root.AddComponent<CanvasGroup>().blocksRaycasts = false;
        ShadowText& label = UiLabel(root, "Label", {CENTRE, {0, 0}, {460, 96}}, 60, TextAlignment::MiddleCenter,
                                    HudColors::SUN_YELLOW);
        label.outline = 3;
    });
}

// A rounded dark pill with an icon at its left end and a label after it.
ShadowText& BuildCounter(GameObject& parent, const std::string& name, const UiPlace& place, const std::string& icon,
                         Color textColor) {
    // A corner radius of half the height, 88 / 2 = 44, rounds the ends fully, so the caller's
    // place must be COUNTER_HEIGHT high.
    Image& back = UiImage(parent, name, place, "", HudColors::BACKING, COUNTER_HEIGHT / 2);
    UiImage(back.GetGameObject(), "Icon", {{0, 0.5f}, {4, 0}, {80, 80}}, icon);
    // The text starts 96 in, past the icon that ends at 4 + 80 = 84, and stops 14 short of the
    // right end: 500 - 110 = 390 wide for the money.
    return UiLabel(back.GetGameObject(), "Value", {{0, 0.5f}, {96, 0}, {place.size.x - 110, COUNTER_HEIGHT}}, 50,
                   TextAlignment::MiddleLeft, textColor);
}

void BuildHeader(GameObject& root, GameMenu& menu) {
    // Opaque: it also covers the sky above the top of the background picture.
    Image& header = UiImage(root, "Header", {{0.5f, 1}, {0, 0}, {1080, HEADER_HEIGHT}}, "", HudColors::HEADER);
    UiImage(header.GetGameObject(), "Edge", {{0.5f, 0}, {0, 0}, {1080, 6}}, "", HudColors::AQUA.WithAlpha(0.7f));
    ShadowText& money = BuildCounter(root, "Money", {{0, 1}, {20, -18}, {MONEY_WIDTH, COUNTER_HEIGHT}}, "icon_money",
                                     HudColors::GOLD_LIGHT);
    // The amount over the income of the last seconds.
    money.GetComponent<RectTransform>()->SetAnchoredPosition({96, 12});
    // Around the pill's middle the amount now spans 12 ± 30, so -18 to 42, and the income line -26
    // ± 16, so -42 to -10; both stay within the pill's ± 44.
    money.GetComponent<RectTransform>()->SetSizeDelta({MONEY_WIDTH - 110, 60});
    money.fontSize = 46;
    money.minFontSize = 30;
    menu.mainResourceLabel = &money;
    // BuildCounter() returned the label inside the pill, so its parent is the pill, and the income
    // line becomes a sibling of the amount.
    ShadowText& income = UiLabel(*money.GetGameObject().Parent(), "Income",
                                 {{0, 0.5f}, {96, -26}, {MONEY_WIDTH - 110, 32}}, 26, TextAlignment::MiddleLeft,
                                 HudColors::AQUA);
    menu.incomeLabel = &income;
    menu.pearlResourceLabel = &BuildCounter(root, "Pearls", {{1, 1}, {-20, -18}, {330, COUNTER_HEIGHT}},
                                            "icon_pearl", HudColors::PEARL_LILAC);
}

void BuildDamage(GameObject& root, GameMenu& menu) {
    GameObject& box = UiBox(root, "Damage", {{0, 1}, {16, -INFO_TOP}, INFO_SIZE});
    menu.damageTitle = &UiLabel(box, "Title", {CENTRE, {0, 54}, {INFO_SIZE.x, 40}}, 28, TextAlignment::MiddleCenter,
                                HudColors::AQUA);
    UiImage(box, "Icon", {CENTRE, {-110, -14}, {72, 72}}, "icon_damage");
    menu.damageValue = &UiLabel(box, "Value", {CENTRE, {36, -14}, {220, 64}}, 50, TextAlignment::MiddleCenter);
}

void BuildFishHealth(GameObject& root, GameMenu& menu) {
    GameObject& box = UiBox(root, "FishHealth", {{1, 1}, {-16, -INFO_TOP}, INFO_SIZE});
    menu.fishTitle = &UiLabel(box, "Title", {CENTRE, {0, 54}, {INFO_SIZE.x, 40}}, 28, TextAlignment::MiddleCenter);
    Image& icon = UiImage(box, "Icon", {CENTRE, {-116, -14}, {FISH_ICON_BOX, FISH_ICON_BOX}}, "icon_health");
    menu.fishIcon = &icon;
    menu.fishIconBox = FISH_ICON_BOX;

    // The lives left, and the lives lost from the right end.
    const TwoFillBar bar = UiTwoFillBar(box, {"Bar", "Fill", "Lost", "Lives"}, {CENTRE, {40, -14}, HEALTH_BAR}, 26);
    menu.fishHealthFill = &bar.left;
    menu.fishHealthFill2 = &bar.gone;
    menu.fishHealth = &bar.label;
}

// A button container: an optional glow behind, the pill with its icon, the attention mark.
struct MainButton {
    GameObject* root;
    GameObject* glow;
    GameObject* indicator;
};

MainButton BuildButton(GameObject& parent, const std::string& name, const UiPlace& place, const std::string& art,
                       const std::string& icon, bool withGlow) {
    GameObject& root = UiBox(parent, name, place);
    GameObject* glow = nullptr;
    if (withGlow) {
        // Made before the face, so it is drawn behind it. It sticks out by 44 / 2 = 22 on each
        // side: 284 x 148 behind a 240 x 104 button, with radius 74.
        Image& light = UiImage(root, "Glow", {CENTRE, {0, 0}, {place.size.x + 44, place.size.y + 44}}, "",
                               HudColors::SUN_YELLOW.WithAlpha(0.6f), (place.size.y + 44) / 2);
        TweenFade(parent.GetScene().Tweens(), light, 0.15f, 0.8f).SetLoops(-1, true);
        glow = &light.GetGameObject();
    }
    Image& face = UiImage(root, "Face", {CENTRE, {0, 0}, place.size}, art);
    // The Button on this same object gets its taps through this image, so the image has to be a
    // raycast target.
    face.raycastTarget = true;
    // What the buttons open comes with their screens; until then a tap does nothing.
    face.GetGameObject().AddComponent<Button>();
    UiImage(face.GetGameObject(), "Icon", {CENTRE, {0, 2}, {86, 86}}, icon);
    GameObject& indicator = UiIndicator(root, "Indicator");
    // `glow` stays null for a button built without one.
    return {&root, glow, &indicator};
}

void BuildButtons(GameObject& root, GameMenu& menu) {
    // On the 1080-wide canvas the buttons cover x 44 to 284, 420 to 660 and 796 to 1036, which
    // leaves equal gaps of 136.
    const float y = BUTTON_MARGIN;
    const MainButton map =
        BuildButton(root, "MapButton", {{0, 0}, {BUTTON_MARGIN, y}, BUTTON_SIZE}, "button_blue", "icon_map", true);
    const MainButton upgrade = BuildButton(root, "UpgradeButton", {{0.5f, 0}, {0, y}, BUTTON_SIZE}, "button_green",
                                           "icon_upgrade", false);
    const MainButton ankor = BuildButton(root, "AnkorButton", {{1, 0}, {-BUTTON_MARGIN, y}, BUTTON_SIZE},
                                         "button_orange", "icon_settings", false);
    menu.mapButton = map.root;
    menu.mapGlow = map.glow;
    menu.mapIndicator = map.indicator;
    menu.upgradeButton = upgrade.root;
    menu.upgradeIndicator = upgrade.indicator;
    menu.ankorButton = ankor.root;
    menu.ankorIndicator = ankor.indicator;
}

}  // namespace

Hud BuildGameMenu(GameObject& canvas, PlayerState& playerState, const HudStartup& startup) {
    Scene& scene = canvas.GetScene();
    RegisterRewardTemplate(scene);
    // Reads through `globalConfig`, so the configuration must be set before the HUD is built.
    RegisterBackgroundTemplates(scene, *playerState.globalConfig);
    Hud hud;
    // The callback captures locals by reference and fills `hud`, which is returned straight after,
    // so it has to run within CreateObject().
    scene.CreateObject("Hud", &canvas, [&](GameObject& root) {
        root.AddComponent<RectTransform>().Stretch();
        auto& menu = root.AddComponent<GameMenu>();
        menu.playerState = &playerState;
        menu.langs = startup.langs;
        menu.langsName = startup.langsName;
        menu.systemLanguage = startup.systemLanguage;
        menu.langOverride = startup.langOverride;
        menu.fishRewardPrefab = FISH_REWARD_TEMPLATE;
        hud.menu = &menu;
        BuildHeader(root, menu);
        // Starts 112 down, 6 below the counter pills, and ends at 112 + 196 = 308, still inside
        // the header.
        hud.wavePanel = &BuildWavePanel(root, {{0.5f, 1}, {0, -112}, {720, 196}}, playerState);
        BuildDamage(root, menu);
        BuildFishHealth(root, menu);
        BuildButtons(root, menu);
    });
    return hud;
}

}  // namespace ruvi
