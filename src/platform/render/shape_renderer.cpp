/*
 * Draws circles, rounded rectangles and bars from the centre and size that ToScreen gives, leaving
 * the turn unused.
 */
#include "platform/render/shape_renderer.h"

#include <algorithm>

#include "platform/render/camera.h"

namespace ruvi {

void ShapeRenderer::Draw(const WorldDrawContext& context) {
    const ScreenQuad q = ToScreen(context.camera, {0, 0}, size);
    const float radiusPx = cornerRadius * context.camera.PixelsPerUnit();
    if (shape == Shape::Circle) {
        context.list.Add(DrawCircle{q.centre, q.size.x / 2, color});
        return;
    }
    const PixelRect rect{q.centre.x - q.size.x / 2, q.centre.y - q.size.y / 2, q.size.x, q.size.y};
    context.list.Add(DrawRoundedRect{rect, radiusPx, color});
    if (shape == Shape::Bar) {
        PixelRect filled = rect;
        filled.width *= std::clamp(fill, 0.0f, 1.0f);
        // A nearly empty bar can be narrower than its two corners: 100 pixels at fill 0.1 leave
        // 10, so a radius of 8 is cut to 5.
        if (filled.width > 0) context.list.Add(DrawRoundedRect{filled, std::min(radiusPx, filled.width / 2), fillColor});
    }
}

}  // namespace ruvi
