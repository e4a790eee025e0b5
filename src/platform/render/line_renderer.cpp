/*
 * Projects both end points to window pixels and emits the band between them as two triangles, its
 * width following the camera's scale but not that of the objects.
 */
#include "platform/render/line_renderer.h"

#include "platform/core/game_object.h"
#include "platform/render/camera.h"

namespace ruvi {

void LineRenderer::Draw(const WorldDrawContext& context) {
    const GameObject* to = end.Get();
    if (to == nullptr || color.a <= 0 || width <= 0) return;
    const Vec2 a = context.camera.WorldToScreenPoint(GetTransform().Position());
    const Vec2 b = context.camera.WorldToScreenPoint(to->GetTransform().Position());
    const Vec2 along = b - a;
    const float length = along.Length();
    if (length <= 0) return;
    const float half = width * context.camera.PixelsPerUnit() / 2;
    // `along` turned by 90 degrees and cut to half the width: (30, 40) has length 50, so half = 5
    // gives (-4, 3).
    const Vec2 side = Vec2{-along.y, along.x} * (half / length);
    DrawTriangles band;
    band.vertices = {{a + side, color}, {a - side, color}, {b + side, color},
                     {a - side, color}, {b - side, color}, {b + side, color}};
    context.list.Add(std::move(band));
}

}  // namespace ruvi
