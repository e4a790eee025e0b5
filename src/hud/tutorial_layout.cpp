/*
 * Builds the tutorial's widgets and connects them to the two components that run it.
 * BuildTutorial() creates the canvas, then the panel with its portraits and bubble, registers the
 * panel with the navigation service and finally adds the TutorialSystem on an object of its own.
 * From then on the system asks the navigation service to show the panel, and taps on the veil
 * drive Tutorial1 through the texts.
 */
#include "hud/tutorial_layout.h"

#include <cassert>
#include <utility>

#include "hud/tutorial1.h"
#include "hud/tutorial_system.h"
#include "hud/type_writer.h"
#include "localization/ui/auto_localizator.h"
#include "platform/core/scene.h"
#include "platform/services/random_source.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/navigation_service.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {
namespace {

// Above the game's screens, below the consent dialog and the video overlay.
constexpr int SORTING_ORDER = 500;
// Letters per second while typing: one letter fades in in 1/30 s.
constexpr float TYPING_SPEED = 30;
constexpr Color VEIL = Color::Rgb(4, 14, 28, 120);
constexpr Color BUBBLE = Color::Rgb(0xFF, 0xFB, 0xF0);
constexpr Color BUBBLE_EDGE = Color::Rgb(0x1E, 0x2D, 0x3D);
constexpr Color INK = Color::Rgb(0x1E, 0x2D, 0x3D);

void BuildBubble(GameObject& root, Tutorial1& panel) {
    // The edge is a slightly larger dark panel behind the light one.
    Image& edge = UiImage(root, "BubbleEdge", {{0.5f, 0}, {60, 600}, {888, 428}}, "", BUBBLE_EDGE, 52);
    // 888 - 876 and 428 - 416 both leave 12, so the dark edge shows 6 wide on every side; the
    // radii, 52 and 46, differ by the same 6 to keep it even round the corners.
    Image& bubble = UiImage(edge.GetGameObject(), "Bubble", {{0.5f, 0.5f}, {0, 0}, {876, 416}}, "", BUBBLE, 46);
    // Two dots lead from the guide up to the bubble.
    for (const auto& [position, size] : {std::pair<Vec2, float>{{-318, 556}, 42}, {{-346, 518}, 26}}) {
        Image& dot = UiImage(root, "Dot", {{0.5f, 0}, position, {size, size}}, "", BUBBLE_EDGE, size / 2);
        // The same 6-wide edge as the bubble's: the 42 dot gets a fill of 30 with radius 15.
        UiImage(dot.GetGameObject(), "Fill", {{0.5f, 0.5f}, {0, 0}, {size - 12, size - 12}}, "", BUBBLE,
                (size - 12) / 2);
    }
    GameObject& label = UiBox(bubble.GetGameObject(), "Text", {{0.5f, 0.5f}, {0, 16}, {800, 330}});
    auto& text = label.AddComponent<Text>();
    text.fontSize = 54;
    text.color = INK;
    text.alignment = TextAlignment::UpperLeft;
    text.lineSpacing = 1.1f;
    label.AddComponent<AutoLocalizator>();
    auto& writer = label.AddComponent<TypeWriter>();
    writer.fadeSpeedMultiplier = TYPING_SPEED;
    writer.random = root.GetScene().FindService<IRandomSource>();
    panel.text = &writer;

    // The object's name is the key its AutoLocalizator works from, so renaming it changes the
    // hint's text.
    ShadowText& hint = UiLabel(bubble.GetGameObject(), "tutorialTap", {{1, 0}, {-36, 18}, {600, 50}}, 34,
                               TextAlignment::MiddleRight, Color::Rgb(0x3F, 0xA7, 0xD6));
    hint.shadowColor = Color::Clear();
    hint.GetGameObject().AddComponent<AutoLocalizator>();
    TweenFade(root.GetScene().Tweens(), hint, 0.35f, 0.9f).SetLoops(-1, true);
}

}  // namespace

Tutorial BuildTutorial(Scene& scene, PlayerState& playerState) {
    auto* navigation = scene.FindService<NavigationService>();
    assert(navigation && "the tutorial registers its panel with the navigation service");
    Tutorial tutorial;
    GameObject& canvas = scene.CreateObject(
        "TutorialCanvas", nullptr, [](GameObject& o) { o.AddComponent<Canvas>().sortingOrder = SORTING_ORDER; });
    GameObject& root = scene.CreateObject(Tutorial1::NAME, &canvas, [&](GameObject& o) {
        o.AddComponent<RectTransform>().Stretch();
        // Takes every tap, so the game waits while the guide speaks.
        o.AddComponent<Image>().color = VEIL;
        auto& panel = o.AddComponent<Tutorial1>();
        panel.playerState = &playerState;
        // The button sits on the panel's own object, so the captured reference lives as long as
        // the listener.
        o.AddComponent<Button>().AddListener([&panel] { panel.Tap(); });
        tutorial.panel = &panel;
        UiImage(o, "Guide", {{0, 0}, {24, 190}, {320, 320}}, "tutor_guide");
        BuildBubble(o, panel);
        Image& wolf = UiImage(o, "Wolf", {{1, 0}, {-24, 200}, {340, 340}}, "tutor_wolf");
        panel.wolfAvatar = &wolf.GetGameObject();
        // Tutorial1::OnEnable() begins the first text, so the panel is switched off while it is
        // still being built and speaks when the navigation service shows it.
        o.SetActive(false);
    });
    // Tutorial1 hides the panel and TutorialSystem shows it under this same category and name, so
    // the three must agree.
    navigation->Register(Tutorial1::CATEGORY, Tutorial1::NAME, root);
    scene.CreateObject("TutorialSystem", nullptr, [&](GameObject& o) {
        auto& system = o.AddComponent<TutorialSystem>();
        system.playerState = &playerState;
        system.random = scene.FindService<IRandomSource>();
        tutorial.system = &system;
    });
    return tutorial;
}

}  // namespace ruvi
