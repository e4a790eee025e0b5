#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/core/vec.h"
#include "platform/ui/text.h"

namespace ruvi {

class GameObject;
class Image;
class ShadowText;

// Small builders for the HUD's widget trees, all in canvas units (y up). `anchor` is the point of
// the parent's rectangle (fractions) the widget hangs on, and also the widget's own pivot, so
// (0, 1) with position (20, -20) puts a widget's top left corner 20 units in from the parent's.
struct UiPlace {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 position{0, 0};
    Vec2 size{100, 100};
};

// The HUD's colours (the art's palette).
struct HudColors {
    static constexpr Color BACKING = Color::Rgb(0x06, 0x22, 0x3A, 210);
    static constexpr Color HEADER = Color::Rgb(0x08, 0x2A, 0x46);
    static constexpr Color AQUA = Color::Rgb(0x6F, 0xD8, 0xEA);
    static constexpr Color GOLD_LIGHT = Color::Rgb(0xFF, 0xF1, 0xA8);
    static constexpr Color SUN_YELLOW = Color::Rgb(0xFF, 0xD2, 0x3F);
    static constexpr Color PEARL_LILAC = Color::Rgb(0xE4, 0xDC, 0xFF);
    static constexpr Color CORAL_RED = Color::Rgb(0xEF, 0x47, 0x6F);
    static constexpr Color PINK = Color::Rgb(0xFF, 0x8F, 0xAB);
    static constexpr Color CRIMSON_DARK = Color::Rgb(0x5A, 0x10, 0x20);
};

GameObject& UiBox(GameObject& parent, const std::string& name, const UiPlace& place);
// A picture (art name) or, with an empty sprite, a plain rounded panel of `color`.
Image& UiImage(GameObject& parent, const std::string& name, const UiPlace& place, const std::string& sprite,
               Color color = Color::White(), float cornerRadius = 0);
ShadowText& UiLabel(GameObject& parent, const std::string& name, const UiPlace& place, float fontSize,
                    TextAlignment alignment, Color color = Color::White());
// The parts of a bar of two fills over its frame: `left` fills from the left, `gone` (a dark,
// mirrored fill) from the right, and a label lies across the bar.
struct TwoFillBar {
    Image& frame;
    Image& left;
    Image& gone;
    ShadowText& label;
};
struct TwoFillBarNames {
    std::string frame;
    std::string left;
    std::string gone;
    std::string label;
};
// The frame sits at `place`; both fills cover the frame's inside, `gone` starts empty.
TwoFillBar UiTwoFillBar(GameObject& parent, const TwoFillBarNames& names, const UiPlace& place, float fontSize);
// A red dot with "!" at the top right corner of `parent`: the attention mark of a button.
GameObject& UiIndicator(GameObject& parent, const std::string& name);

}  // namespace ruvi
