#pragma once

#include "platform/core/screen_geometry.h"
#include "platform/core/vec.h"

namespace ruvi {

class RectTransform;

// The centre of a UI rectangle in window pixels, as the pointer would press it (through every
// move, turn and scale above it and the letterboxing of the canvas).
Vec2 ScreenCentreOf(const RectTransform& rect);
// The window-pixel box around a UI rectangle, however it is turned.
PixelRect ScreenRectOf(const RectTransform& rect);

}  // namespace ruvi
