#pragma once

#include "platform/core/color.h"
#include "platform/core/vec.h"
#include "platform/ui/text.h"

namespace ruvi {

// A label that stays readable over the moving water: the text is drawn over a dark copy of
// itself, offset by `shadowOffset` and spread by `outline` in every direction.
class ShadowText : public Text {
public:
    Color shadowColor = Color::Rgb(6, 24, 48, 200);
    Vec2 shadowOffset{3, -4};  // canvas units, y up
    float outline = 2;         // canvas units; 0 draws only the offset copy

    void Draw(const UiDrawContext& context) override;
};

}  // namespace ruvi
