#pragma once

#include <string>

#include "platform/render/renderer.h"

namespace ruvi {

// An SVG of assets/art drawn at a set width in world units, its height following the art's own
// proportions (content gives fish, boats and chests a width only). `pivot` is the point of the
// picture (fractions, y up) that sits on the object: (0.5, 0) stands a boat's hull on the water
// line. Without a render target to ask for the art's size, the picture is square.
class FittedSprite : public Renderer {
public:
    std::string art;
    float width = 1;
    Vec2 pivot{0.5f, 0.5f};

    void Draw(const WorldDrawContext& context) override;
};

}  // namespace ruvi
