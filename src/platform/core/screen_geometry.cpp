/*
 * Fits the reference canvas into the window at one uniform scale and converts points between the
 * two, using the viewport left by the last SetWindowSize.
 */
#include "platform/core/screen_geometry.h"

#include <algorithm>

namespace ruvi {

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    const float x0 = std::max(x, o.x);
    const float y0 = std::max(y, o.y);
    const float x1 = std::min(x + width, o.x + o.width);
    const float y1 = std::min(y + height, o.y + o.height);
    // Rectangles that lie apart give a negative difference, which is clamped to zero.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void ScreenGeometry::SetWindowSize(int width, int height) {
    // At least one pixel each way keeps the scale above zero, since ScreenToCanvas divides by it.
    windowWidth_ = std::max(width, 1);
    windowHeight_ = std::max(height, 1);
    const float w = static_cast<float>(windowWidth_);
    const float h = static_cast<float>(windowHeight_);
    // The tighter axis decides: 1080 x 1080 gives min(1, 0.5625), so a viewport 607.5 wide
    // starting at x = 236.25.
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
