#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

namespace ruvi {

// One stretch of text in one style. Unset fields take the Text's own colour and size.
struct TextRun {
    std::string text;
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
    bool italic = false;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// The markup subset of the game's texts: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>
// (quotes around the value allowed), <size=N>, <b>, <i> and their closing tags, nested. A tag
// that is not one of these, or a closing tag with nothing open, stays in the text as written.
// An unclosed tag lasts to the end. UTF-8 passes through untouched.
std::vector<TextRun> ParseRichText(std::string_view markup);

// The text without its tags.
std::string StripRichText(std::string_view markup);

}  // namespace ruvi
