/*
 * Parses hex codes and colour names, giving nothing for text it does not recognise.
 */
#include "platform/core/color.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace ruvi {

namespace {

// Each digit shifts the value so far by one hex place: "1A" gives 1 * 16 + 10 = 26. One bad
// character rejects the whole text.
std::optional<int> HexByte(std::string_view two) {
    int value = 0;
    for (char c : two) {
        value *= 16;
        if (c >= '0' && c <= '9') value += c - '0';
        else if (c >= 'a' && c <= 'f') value += c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') value += c - 'A' + 10;
        else return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    // Alpha stays 255 when the text has only six digits.
    std::array<int, 4> channels{0, 0, 0, 255};
    // Seven characters give three rounds and nine give four, so the length check above keeps the
    // index within channels and every pair complete.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        auto byte = HexByte(text.substr(1 + i * 2, 2));
        if (!byte) return std::nullopt;
        channels[i] = *byte;
    }
    return Rgb(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<Color> Color::FromName(std::string_view name) {
    static constexpr std::pair<std::string_view, Color> NAMED[] = {
        {"red", Rgb(255, 0, 0)},        {"green", Rgb(0, 128, 0)},     {"blue", Rgb(0, 0, 255)},
        {"yellow", Rgb(255, 255, 0)},   {"white", Rgb(255, 255, 255)}, {"black", Rgb(0, 0, 0)},
        {"orange", Rgb(255, 165, 0)},   {"purple", Rgb(128, 0, 128)},  {"cyan", Rgb(0, 255, 255)},
        {"magenta", Rgb(255, 0, 255)},  {"grey", Rgb(128, 128, 128)},  {"gray", Rgb(128, 128, 128)},
        {"brown", Rgb(165, 42, 42)},    {"lime", Rgb(0, 255, 0)},      {"aqua", Rgb(0, 255, 255)},
        {"navy", Rgb(0, 0, 128)},       {"teal", Rgb(0, 128, 128)},    {"olive", Rgb(128, 128, 0)},
        {"silver", Rgb(192, 192, 192)}, {"maroon", Rgb(128, 0, 0)},
    };
    std::string lower(name);
    // The table's keys are lower case, so "Red" matches too. The cast is needed because tolower is
    // undefined for negative char values.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [key, color] : NAMED) {
        if (key == lower) return color;
    }
    return std::nullopt;
}

}  // namespace ruvi
