/*
 * Turns UI rectangles into window pixels by taking local points through the object's world matrix
 * into canvas space, then through the scene's screen geometry.
 */
#include "platform/ui/ui_geometry.h"

#include <algorithm>

#include "platform/core/affine2.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/rect_transform.h"

namespace ruvi {

Vec2 ScreenCentreOf(const RectTransform& rect) {
    const Vec2 size = rect.Size();
    const Vec2 centre = rect.LocalMin(size) + size * 0.5f;
    const Vec2 canvas = rect.GetTransform().WorldMatrix().Apply(centre);
    return rect.GetScene().Screen().CanvasToScreen(canvas);
}

PixelRect ScreenRectOf(const RectTransform& rect) {
    const Affine2 m = rect.GetTransform().WorldMatrix();
    const ScreenGeometry& screen = rect.GetScene().Screen();
    const Vec2 size = rect.Size();
    const Vec2 min = rect.LocalMin(size);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    // Turned or mirrored, any corner may be the outermost, so all four are mapped: a 100 by 100
    // square turned 45 degrees gives a box about 141 wide at scale 1.
    for (Vec2 corner : {min, Vec2{min.x + size.x, min.y}, Vec2{min.x, min.y + size.y}, min + size}) {
        const Vec2 p = screen.CanvasToScreen(m.Apply(corner));
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace ruvi
