/*
 * Draws a named picture as one tinted quad, sized by the sprite itself, else by the art, else one
 * unit square.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/render_target.h"

namespace ruvi {

Vec2 SpriteRenderer::DrawnSize(IRenderTarget* target) const {
    if (size.x != 0 || size.y != 0) return size;
    if (target) {
        if (auto native = target->ArtSize(art)) return *native * (1.0f / ART_PIXELS_PER_UNIT);
    }
    return {1, 1};
}

void SpriteRenderer::Draw(const WorldDrawContext& context) {
    if (art.empty() || color.a <= 0) return;
    const ScreenQuad& q = PlacedQuad(context.camera, {0, 0}, DrawnSize(context.target));
    DrawSprite s = q.Sprite(art, color);
    // Two mirrorings cancel out: flipX under a mirroring transform draws unflipped.
    s.flipX = flipX != q.mirrored;
    s.flipY = flipY;
    context.list.Add(std::move(s));
}

}  // namespace ruvi
