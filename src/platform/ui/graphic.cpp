/*
 * Holds what graphics share: a guaranteed RectTransform, the hit test, the placement on screen and
 * the final colour. Both geometry methods start from the object's world matrix, the hit test
 * through its inverse.
 */
#include "platform/ui/graphic.h"

#include "platform/core/game_object.h"
#include "platform/core/screen_geometry.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace ruvi {

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) GetGameObject().AddComponent<RectTransform>();
}

RectTransform& Graphic::Rect() const {
    auto* rect = GetComponent<RectTransform>();
    // Lets Rect() be used even before Awake has run.
    if (!rect) rect = &GetGameObject().AddComponent<RectTransform>();
    return *rect;
}

bool Graphic::Contains(Vec2 canvasPoint) const {
    const RectTransform& rect = Rect();
    // Taking the point into local space lets a turned or scaled rectangle be tested as an upright
    // one; its edges count as inside.
    const Vec2 local = GetTransform().WorldMatrix().Inverse().Apply(canvasPoint);
    const Vec2 size = rect.Size();
    const Vec2 min = rect.LocalMin(size);
    return local.x >= min.x && local.y >= min.y && local.x <= min.x + size.x && local.y <= min.y + size.y;
}

ScreenQuad Graphic::ToScreen(const ScreenGeometry& screen, Vec2 localMin, Vec2 size) const {
    // Moves the origin to the rectangle's centre: min (-50, -20) with size (100, 40) gives (0, 0).
    const Affine2 world = GetTransform().WorldMatrix() * Affine2::Trs(localMin + size * 0.5f, 0, {1, 1});
    const Affine2::Parts parts = world.Decompose();
    const float s = screen.CanvasScale();
    return {screen.CanvasToScreen(parts.translation),
            {size.x * parts.scale.x * s, size.y * parts.scale.y * s},
            parts.degrees,
            parts.mirrored};
}

Color Graphic::DrawnColor(const UiDrawContext& context) const {
    Color c = color.WithAlpha(color.a * context.alpha);
    if (const Button* button = GetComponent<Button>(); button && !button->IsInteractable())
        c = c * button->disabledTint;
    return c;
}

}  // namespace ruvi
