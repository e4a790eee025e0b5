#pragma once

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/vec.h"

namespace ruvi {

// An orthographic camera looking at the world through the game's viewport. The camera on an
// active object that was enabled last is the scene's main camera (Camera::Main).
class Camera : public Component {
public:
    // Half the visible height in world units.
    float orthographicSize = 5;
    Color background = Color::Rgb(20, 60, 110);

    static Camera* Main(const Scene& scene);
    // Viewport width over height.
    float Aspect() const;
    // Window pixels (top left origin) to world units, z = the camera's z.
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    float PixelsPerUnit() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ruvi
