#pragma once

#include <string>

#include "platform/ui/graphic.h"

namespace ruvi {

// A picture or a plain panel on the canvas. With a sprite (an art name) it draws the SVG over
// its rectangle, tinted by `color`; without one, a rectangle of `color` with rounded corners.
// A fill method other than None shows only `fillAmount` of it, from the left or the bottom.
class Image : public Graphic {
public:
    enum class FillMethod { None, Horizontal, Vertical };

    std::string sprite;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    float cornerRadius = 0;  // canvas units; plain panels only

    // Sizes the rectangle to the sprite's own size (its SVG pixels as canvas units).
    void SetNativeSize();
    void Draw(const UiDrawContext& context) override;
};

}  // namespace ruvi
