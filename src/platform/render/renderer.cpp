/*
 * Places a renderer's local rectangle on the screen and remembers the result. ToScreen does the
 * full calculation; PlacedQuad puts a one-entry cache in front of it, keyed by a Placement.
 */
#include "platform/render/renderer.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"

namespace ruvi {

ScreenQuad Renderer::ToScreen(const Camera& camera, Vec2 localCentre, Vec2 size) const {
    // Offsetting inside the object's matrix lets its rotation and scale carry `localCentre` along.
    const Affine2 world = GetTransform().WorldMatrix() * Affine2::Trs(localCentre, 0, {1, 1});
    const Affine2::Parts parts = world.Decompose();
    const float ppu = camera.PixelsPerUnit();
    ScreenQuad q;
    q.centre = camera.WorldToScreenPoint({parts.translation, 0});
    // A width of 2 at scale 1.5 and 100 pixels per unit gives 300 pixels.
    q.size = {size.x * parts.scale.x * ppu, size.y * parts.scale.y * ppu};
    q.degrees = parts.degrees;
    q.mirrored = parts.mirrored;
    return q;
}

// Anything new that ToScreen comes to depend on must be compared here too, or PlacedQuad returns a
// stale quad.
bool Renderer::Placement::operator==(const Placement& o) const {
    return objectVersion == o.objectVersion && eye == o.eye && orthographicSize == o.orthographicSize && viewport.x == o.viewport.x && viewport.y == o.viewport.y &&
           viewport.width == o.viewport.width && viewport.height == o.viewport.height &&
           localCentre == o.localCentre && size == o.size;
}

const ScreenQuad& Renderer::PlacedQuad(const Camera& camera, Vec2 localCentre, Vec2 size) {
    const Placement now{GetTransform().WorldVersion(),
                        camera.GetTransform().Position(),
                        camera.orthographicSize,
                        camera.GetScene().Screen().Viewport(),
                        localCentre,
                        size};
    if (!(now == placement_)) {
        placed_ = ToScreen(camera, localCentre, size);
        placement_ = now;
    }
    // The next call with other inputs overwrites this quad, so copy it to keep it.
    return placed_;
}

}  // namespace ruvi
