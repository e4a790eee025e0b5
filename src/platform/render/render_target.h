#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/core/vec.h"
#include "platform/render/draw_list.h"

namespace ruvi {

// Text sizes for layout, in the units the size is given in (a run of size 40 measured in canvas
// units comes back in canvas units).
class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    virtual float TextWidth(std::string_view utf8, float size) = 0;
    // Distance from one line's top to the next at this size.
    virtual float LineHeight(float size) = 0;
};

// What a backend draws into: a window, or an offscreen surface.
class IRenderTarget : public ITextMeasurer {
public:
    // Window pixels.
    virtual int PixelWidth() const = 0;
    virtual int PixelHeight() const = 0;
    // The SVG's own size in pixels; nothing when there is no such art.
    virtual std::optional<Vec2> ArtSize(const std::string& art) = 0;
    // Clears to `background` (bars around the viewport stay black), draws, shows; a target nobody
    // looks at may keep the list and draw it when a screenshot asks for it.
    virtual void Draw(const DrawList& list, Color background, const PixelRect& viewport) = 0;
    // The last frame drawn, as PNG; false (and a log line) when it cannot be written.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    // Frees textures and text not drawn for a while.
    virtual void DropUnused() = 0;
    // Someone sees every frame (a window). When not, the engine builds a frame's draw list only
    // when a screenshot or a test asks for it.
    virtual bool ShowsEveryFrame() const { return true; }
};

}  // namespace ruvi
