#pragma once

#include <optional>
#include <string_view>

namespace ruvi {

// A colour with straight (not premultiplied) alpha, each channel in [0, 1].
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    friend constexpr bool operator==(Color, Color) = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Channel-wise product: a tint applied to a colour.
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Rgb(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                static_cast<float>(a) / 255.0f};
    }

    // "#RRGGBB" or "#RRGGBBAA" (the leading '#' is required); nothing for anything else.
    static std::optional<Color> FromHex(std::string_view text);
    // The colour names the rich-text markup knows: red, green, blue, yellow, white, black, orange,
    // purple, cyan, magenta, grey/gray, brown, lime, aqua, navy, teal, olive, silver, maroon.
    static std::optional<Color> FromName(std::string_view name);
};

}  // namespace ruvi
