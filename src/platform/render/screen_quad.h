#pragma once

#include <string>
#include <utility>

#include "platform/core/color.h"
#include "platform/core/vec.h"
#include "platform/render/draw_list.h"

namespace ruvi {

// Where a rectangle of the world or of the UI lands on the screen, in window pixels: its centre,
// size, turn and whether the transforms above mirror it.
struct ScreenQuad {
    Vec2 centre;
    Vec2 size;
    float degrees = 0;
    bool mirrored = false;

    // `art` tinted `tint` over the whole quad, mirrored as the quad is.
    DrawSprite Sprite(std::string art, Color tint) const {
        DrawSprite s;
        s.art = std::move(art);
        s.centre = centre;
        s.size = size;
        s.degrees = degrees;
        s.flipX = mirrored;
        s.tint = tint;
        return s;
    }
};

}  // namespace ruvi
