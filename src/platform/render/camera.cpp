/*
 * Registers the enabled camera as the scene's Camera service and converts between window pixels
 * and world units, flipping y because pixels grow downwards and the world upwards.
 */
#include "platform/render/camera.h"

#include "platform/core/scene.h"

namespace ruvi {

Camera* Camera::Main(const Scene& scene) { return scene.FindService<Camera>(); }

void Camera::OnEnable() { GetScene().SetService<Camera>(this); }

void Camera::OnDisable() {
    // A camera enabled later may hold the slot by now, so only the current holder empties it.
    if (GetScene().FindService<Camera>() == this) GetScene().SetService<Camera>(nullptr);
}

float Camera::Aspect() const {
    const PixelRect& v = GetScene().Screen().Viewport();
    return v.height > 0 ? v.width / v.height : 1.0f;
}

// A viewport 1080 pixels high at size 5 gives 1080 / 10 = 108; the size must not be 0, as
// ScreenToWorldPoint divides by the result.
float Camera::PixelsPerUnit() const { return GetScene().Screen().Viewport().height / (2 * orthographicSize); }

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    const PixelRect& v = GetScene().Screen().Viewport();
    const float ppu = PixelsPerUnit();
    const Vec3 eye = GetTransform().Position();
    return {eye.x + (screen.x - (v.x + v.width / 2)) / ppu, eye.y - (screen.y - (v.y + v.height / 2)) / ppu, eye.z};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    const PixelRect& v = GetScene().Screen().Viewport();
    const float ppu = PixelsPerUnit();
    const Vec3 eye = GetTransform().Position();
    return {v.x + v.width / 2 + (world.x - eye.x) * ppu, v.y + v.height / 2 - (world.y - eye.y) * ppu};
}

}  // namespace ruvi
