#pragma once

#include "platform/render/renderer.h"

namespace ruvi {

// A plain shape in the world: a filled circle (diameter size.x), a rounded rectangle, or a bar
// (a rounded background with a part filled from the left). Rectangles and bars stay upright.
class ShapeRenderer : public Renderer {
public:
    enum class Shape { Circle, RoundedRect, Bar };
    Shape shape = Shape::Circle;
    Vec2 size{1, 1};
    float cornerRadius = 0.1f;
    // Bar only: filled part in [0, 1] and its colour; `color` is the background.
    float fill = 1;
    Color fillColor = Color::Rgb(90, 220, 90);

    void Draw(const WorldDrawContext& context) override;
};

}  // namespace ruvi
