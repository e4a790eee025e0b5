/*
 * Draws the text into a private list first, then adds shadow copies of its runs to the real list
 * and the original commands last, so that no shadow covers a neighbouring run.
 */
#include "ui_kit/shadow_text.h"

#include <array>

#include "platform/core/screen_geometry.h"

namespace ruvi {

void ShadowText::Draw(const UiDrawContext& context) {
    DrawList own;
    Text::Draw(UiDrawContext{own, context.screen, context.target, context.measurer, context.alpha});
    const float scale = context.screen.CanvasScale();
    // Screen y grows downwards.
    const Vec2 offset{shadowOffset.x * scale, -shadowOffset.y * scale};
    const float o = outline * scale;
    // At canvas scale 2 an outline of 2 puts copies 4 pixels to each side of the offset one.
    const std::array<Vec2, 5> spread{Vec2{0, 0}, Vec2{-o, 0}, Vec2{o, 0}, Vec2{0, -o}, Vec2{0, o}};
    const int copies = outline > 0 ? static_cast<int>(spread.size()) : 1;
    for (const DrawText* run : own.All<DrawText>()) {
        Color c = shadowColor;
        // Text at half alpha halves the shadow's too, so both fade together.
        c.a *= run->color.a;
        for (int i = 0; i < copies; ++i) {
            context.list.Add(DrawText{run->utf8, run->topLeft + offset + spread[static_cast<size_t>(i)],
                                      run->pixelSize, c, run->degrees});
        }
    }
    for (const DrawCommand& command : own.Commands()) context.list.Add(command);
}

}  // namespace ruvi
