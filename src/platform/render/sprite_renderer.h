#pragma once

#include <string>

#include "platform/render/renderer.h"

namespace ruvi {

// Draws an SVG of assets/art by name, centred on the object, tinted by `color` (alpha included).
class SpriteRenderer : public Renderer {
public:
    std::string art;
    // World units; zero takes the art's own size at ART_PIXELS_PER_UNIT.
    Vec2 size;
    bool flipX = false;
    bool flipY = false;

    void Draw(const WorldDrawContext& context) override;
    // The size drawn, in world units before the object's scale.
    Vec2 DrawnSize(IRenderTarget* target) const;
};

}  // namespace ruvi
