/*
 * Fits the reference canvas into the window and converts points between the two, flipping y.
 */
#include "platform/core/screen_geometry.h"

#include <algorithm>

namespace ruvi {

void ScreenGeometry::SetWindowSize(int width, int height) {
    // At least one pixel each way keeps the scale above zero, which ScreenToCanvas divides by.
    windowWidth_ = std::max(width, 1);
    windowHeight_ = std::max(height, 1);
    const float w = static_cast<float>(windowWidth_);
    const float h = static_cast<float>(windowHeight_);
    // The tighter side decides: a 1000 x 1000 window gives 1000 / 1920, so the viewport is 562.5 x
    // 1000 at x 218.75.
    const float scale = std::min(w / REFERENCE_WIDTH, h / REFERENCE_HEIGHT);
    viewport_.width = REFERENCE_WIDTH * scale;
    viewport_.height = REFERENCE_HEIGHT * scale;
    viewport_.x = (w - viewport_.width) / 2;
    viewport_.y = (h - viewport_.height) / 2;
}

Vec2 ScreenGeometry::CanvasToScreen(Vec2 canvas) const {
    const float s = CanvasScale();
    return {viewport_.x + viewport_.width / 2 + canvas.x * s, viewport_.y + viewport_.height / 2 - canvas.y * s};
}

Vec2 ScreenGeometry::ScreenToCanvas(Vec2 screen) const {
    const float s = CanvasScale();
    return {(screen.x - viewport_.x - viewport_.width / 2) / s, (viewport_.y + viewport_.height / 2 - screen.y) / s};
}

}  // namespace ruvi
