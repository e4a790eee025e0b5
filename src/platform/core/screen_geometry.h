#pragma once

#include "platform/core/vec.h"

namespace ruvi {

// A rectangle in window pixels, origin at the top left.
struct PixelRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    // The part both cover; empty (no width or height) when they do not meet.
    PixelRect Intersect(const PixelRect& o) const;
};

// How the portrait game view sits in the window: the canvas of 1080 x 1920 reference units is
// scaled to fit and centred (letterboxed); the world camera draws into the same viewport.
class ScreenGeometry {
public:
    static constexpr float REFERENCE_WIDTH = 1080;
    static constexpr float REFERENCE_HEIGHT = 1920;

    ScreenGeometry() = default;
    ScreenGeometry(int windowWidth, int windowHeight) { SetWindowSize(windowWidth, windowHeight); }

    void SetWindowSize(int width, int height);
    int WindowWidth() const { return windowWidth_; }
    int WindowHeight() const { return windowHeight_; }
    const PixelRect& Viewport() const { return viewport_; }
    // Window pixels per canvas unit.
    float CanvasScale() const { return viewport_.width / REFERENCE_WIDTH; }
    // Canvas units: origin at the canvas centre, y up.
    Vec2 CanvasToScreen(Vec2 canvas) const;
    Vec2 ScreenToCanvas(Vec2 screen) const;

private:
    int windowWidth_ = 540;
    int windowHeight_ = 960;
    PixelRect viewport_{0, 0, 540, 960};
};

}  // namespace ruvi
