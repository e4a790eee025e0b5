/*
 * Assembles HUD widgets in layers: UiBox creates the placed object, UiImage and UiLabel each add
 * one component to such a box, and the bar and the indicator are composed from those two. The
 * parent passed in decides where a widget hangs, so a part placed under a frame or dot is laid out
 * against that frame or dot. The returned references do not own the widgets.
 */
#include "ui_kit/hud_widgets.h"

#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

namespace {

constexpr float INDICATOR_SIZE = 46;

}  // namespace

GameObject& UiBox(GameObject& parent, const std::string& name, const UiPlace& place) {
    // The lambda holds `place` by reference, so it has to run before this call returns; callers
    // pass temporaries.
    return parent.GetScene().CreateObject(name, &parent, [&place](GameObject& object) {
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchor(place.anchor);
        rect.SetPivot(place.anchor);
        rect.SetSizeDelta(place.size);
        rect.SetAnchoredPosition(place.position);
    });
}

Image& UiImage(GameObject& parent, const std::string& name, const UiPlace& place, const std::string& sprite,
               Color color, float cornerRadius) {
    GameObject& object = UiBox(parent, name, place);
    auto& image = object.AddComponent<Image>();
    image.sprite = sprite;
    image.color = color;
    image.cornerRadius = cornerRadius;
    // Pictures take no part in hit tests, so one laid over a button leaves the press to it; a
    // caller that needs hits must turn this on.
    image.raycastTarget = false;
    return image;
}

ShadowText& UiLabel(GameObject& parent, const std::string& name, const UiPlace& place, float fontSize,
                    TextAlignment alignment, Color color) {
    GameObject& object = UiBox(parent, name, place);
    auto& label = object.AddComponent<ShadowText>();
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.color = color;
    label.wrap = false;
    return label;
}

TwoFillBar UiTwoFillBar(GameObject& parent, const TwoFillBarNames& names, const UiPlace& place, float fontSize) {
    const Vec2 centre{0.5f, 0.5f};
    Image& frame = UiImage(parent, names.frame, place, "bar_frame");
    // The inside of the frame art (384 x 32 of its 400 x 48).
    const Vec2 inner{place.size.x * 384.0f / 400.0f, place.size.y * 32.0f / 48.0f};
    Image& left = UiImage(frame.GetGameObject(), names.left, {centre, {0, 0}, inner}, "bar_fill");
    left.fillMethod = Image::FillMethod::Horizontal;
    // No sprite, so the colour shows as a plain panel; a radius of half the height rounds its ends
    // fully, e.g. 16 for an inside 32 high.
    Image& gone = UiImage(frame.GetGameObject(), names.gone, {centre, {0, 0}, inner}, "", HudColors::CRIMSON_DARK,
                          inner.y / 2);
    gone.fillMethod = Image::FillMethod::Horizontal;
    gone.fillAmount = 0;
    // Mirrored, so the part gone grows from the right end.
    gone.GetTransform().SetLocalScale({-1, 1, 1});
    // Hung on the frame rather than on the mirrored fill, whose negative scale would flip the
    // text.
    ShadowText& label = UiLabel(frame.GetGameObject(), names.label, {centre, {0, 0}, place.size}, fontSize,
                                TextAlignment::MiddleCenter);
    return {frame, left, gone, label};
}

GameObject& UiIndicator(GameObject& parent, const std::string& name) {
    // The offset pushes the dot 8 units past the parent's corner, leaving 38 of its 46 units
    // overlapping each way; the radius of 23 makes it a circle.
    Image& dot = UiImage(parent, name, {{1, 1}, {8, 8}, {INDICATOR_SIZE, INDICATOR_SIZE}}, "", HudColors::CORAL_RED,
                         INDICATOR_SIZE / 2);
    UiLabel(dot.GetGameObject(), "Mark", {{0.5f, 0.5f}, {0, 0}, {INDICATOR_SIZE, INDICATOR_SIZE}}, 34,
            TextAlignment::MiddleCenter)
        .SetText("!");
    return dot.GetGameObject();
}

}  // namespace ruvi
