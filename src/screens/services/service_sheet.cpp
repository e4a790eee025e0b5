/*
 * Builds the dialog body that the store and social login sheets share. A dimmed full-screen button
 * lies at the back, and a card with a title, two text lines and two buttons lies over it. The
 * caller gets references to the parts, adds its own listeners and texts, and shows the panel when
 * it has something to ask.
 */
#include "screens/services/service_sheet.h"

#include "localization/ui/auto_localizator.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

namespace {

constexpr Vec2 SHEET{1000, 640};
constexpr Color SHEET_BACK = Color::Rgb(0xF4, 0xF6, 0xFA);
constexpr Color INK = Color::Rgb(0x1E, 0x2D, 0x3D);
constexpr Color CONFIRM = Color::Rgb(0x1F, 0x7A, 0xE0);
constexpr Color CANCEL = Color::Rgb(0x9A, 0xA6, 0xB2);

// Drops the outline and makes the shadow fully transparent, for flat text on the light card.
ShadowText& PlainLabel(GameObject& parent, const std::string& name, const UiPlace& place, float size, Color color) {
    ShadowText& text = UiLabel(parent, name, place, size, TextAlignment::MiddleLeft, color);
    text.outline = 0;
    text.shadowColor = Color::Rgb(0, 0, 0, 0);
    return text;
}

Button& SheetButton(GameObject& parent, const std::string& key, const UiPlace& place, Color color) {
    Image& face = UiImage(parent, key + "Button", place, "", color, place.size.y / 2);
    face.raycastTarget = true;
    auto& button = face.GetGameObject().AddComponent<Button>();
    // The label is named by its text key and carries an AutoLocalizator, so renaming the object
    // affects its caption.
    UiLabel(face.GetGameObject(), key, {{0.5f, 0.5f}, {0, 0}, place.size}, 46, TextAlignment::MiddleCenter)
        .GetGameObject()
        .AddComponent<AutoLocalizator>();
    return button;
}

}  // namespace

ServiceSheetParts BuildServiceSheet(GameObject& root, const std::string& titleKey, const std::string& confirmKey,
                                    const std::string& cancelKey) {
    GameObject& panel = UiBox(root, "Panel", {});
    panel.GetComponent<RectTransform>()->Stretch();
    Image& dim = UiImage(panel, "Dim", {}, "", Color::Rgb(0, 0, 0, 150));
    dim.Rect().Stretch();
    // Takes every tap that misses the card, which keeps it from the screens below and makes it
    // count as beside the sheet.
    dim.raycastTarget = true;
    Button& beside = dim.GetGameObject().AddComponent<Button>();

    Image& card = UiImage(panel, "Sheet", {{0.5f, 0}, {0, 20}, SHEET}, "", SHEET_BACK, 40);
    // The card takes taps too; otherwise one on its empty area would fall through to Dim and
    // cancel the question.
    card.raycastTarget = true;
    GameObject& c = card.GetGameObject();
    PlainLabel(c, titleKey, {{0.5f, 1}, {0, -30}, {SHEET.x - 80, 70}}, 44, INK)
        .GetGameObject()
        .AddComponent<AutoLocalizator>();
    // Headline and Detail get no AutoLocalizator here, as their content belongs to the caller.
    ShadowText& headline = PlainLabel(c, "Headline", {{0.5f, 1}, {0, -130}, {SHEET.x - 80, 90}}, 56, INK);
    ShadowText& detail = PlainLabel(c, "Detail", {{0.5f, 1}, {0, -230}, {SHEET.x - 80, 80}}, 50, CONFIRM);
    // On the 1000 wide card, two buttons of 420 with side margins of 40 leave a gap of 80.
    Button& confirm = SheetButton(c, confirmKey, {{1, 0}, {-40, 50}, {420, 130}}, CONFIRM);
    Button& cancel = SheetButton(c, cancelKey, {{0, 0}, {40, 50}, {420, 130}}, CANCEL);
    // Only the panel is hidden; the root and the sheet component on it stay active.
    panel.SetActive(false);
    return {panel, headline, detail, confirm, cancel, beside};
}

}  // namespace ruvi
