/*
 * Turns a local rectangle into window pixels by splitting its world matrix into position, turn,
 * scale and mirroring.
 */
#include "platform/render/renderer.h"

#include "platform/core/game_object.h"
#include "platform/render/camera.h"

namespace ruvi {

ScreenQuad Renderer::ToScreen(const Camera& camera, Vec2 localCentre, Vec2 size) const {
    // Multiplied on the right, the offset lies in the object's own space and follows its turn and
    // scale.
    const Affine2 world = GetTransform().WorldMatrix() * Affine2::Trs(localCentre, 0, {1, 1});
    const Affine2::Parts parts = world.Decompose();
    const float ppu = camera.PixelsPerUnit();
    ScreenQuad q;
    q.centre = camera.WorldToScreenPoint({parts.translation, 0});
    q.size = {size.x * parts.scale.x * ppu, size.y * parts.scale.y * ppu};
    q.degrees = parts.degrees;
    q.mirrored = parts.mirrored;
    return q;
}

}  // namespace ruvi
