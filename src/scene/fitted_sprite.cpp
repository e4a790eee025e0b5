/*
 * Draws art at a fixed width, taking the height from the art's native proportions.
 */
#include "scene/fitted_sprite.h"

#include "platform/render/render_target.h"

namespace ruvi {

void FittedSprite::Draw(const WorldDrawContext& context) {
    if (art.empty() || color.a <= 0) return;
    float height = width;
    if (context.target != nullptr) {
        if (auto native = context.target->ArtSize(art); native && native->x > 0) height = width * native->y / native->x;
    }
    // The offset from pivot to centre: a pivot y of 0 lifts the centre by half the height.
    const Vec2 centre{width * (0.5f - pivot.x), height * (0.5f - pivot.y)};
    const ScreenQuad& q = PlacedQuad(context.camera, centre, {width, height});
    context.list.Add(q.Sprite(art, color));
}

}  // namespace ruvi
