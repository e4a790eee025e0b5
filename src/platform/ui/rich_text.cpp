/*
 * Splits markup into runs of equally styled text in a single left-to-right scan. ParseRichText
 * hands the body of a possible tag to ApplyTag, which either updates the open styles or refuses
 * it, and refused text is kept as literal characters. Text is appended under the style in force at
 * that moment.
 */
#include "platform/ui/rich_text.h"

#include <charconv>

namespace ruvi {

namespace {

// Colours and sizes are stacks, so closing one brings back the enclosing value. Bold and italic
// need just a depth: the text stays bold until as many tags have closed as were opened.
struct Style {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
    int italic = 0;
};

std::string_view Unquote(std::string_view v) {
    // The length check stops a lone quote from matching itself as both ends. Mismatched quotes are
    // left in the value.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

// Applies a tag body ("color=red", "/size") to the style; false when it is not a tag we know or
// closes nothing.
bool ApplyTag(std::string_view tag, Style& style) {
    if (tag == "b") return ++style.bold, true;
    if (tag == "i") return ++style.italic, true;
    if (tag == "/b") return style.bold > 0 ? (--style.bold, true) : false;
    if (tag == "/i") return style.italic > 0 ? (--style.italic, true) : false;
    // A closing tag pops its own stack without looking at the others, so overlapping tags such as
    // <b><color=red></b></color> are accepted.
    if (tag == "/color") {
        if (style.colors.empty()) return false;
        style.colors.pop_back();
        return true;
    }
    if (tag == "/size") {
        if (style.sizes.empty()) return false;
        style.sizes.pop_back();
        return true;
    }
    if (tag.starts_with("color=")) {
        const std::string_view value = Unquote(tag.substr(6));
        auto color = value.starts_with('#') ? Color::FromHex(value) : Color::FromName(value);
        if (!color) return false;
        style.colors.push_back(*color);
        return true;
    }
    if (tag.starts_with("size=")) {
        const std::string_view value = Unquote(tag.substr(5));
        float size = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
        // The number must fill the whole value: "12px" stops at the p and is refused, as are zero
        // and negative sizes.
        if (ec != std::errc{} || end != value.data() + value.size() || size <= 0) return false;
        style.sizes.push_back(size);
        return true;
    }
    return false;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view markup) {
    std::vector<TextRun> runs;
    Style style;
    auto current = [&] {
        TextRun r;
        if (!style.colors.empty()) r.color = style.colors.back();
        if (!style.sizes.empty()) r.size = style.sizes.back();
        r.bold = style.bold > 0;
        r.italic = style.italic > 0;
        return r;
    };
    auto append = [&](std::string_view text) {
        if (text.empty()) return;
        TextRun r = current();
        if (!runs.empty()) {
            TextRun& last = runs.back();
            // Merging equal neighbours means a<b></b>b yields one run "ab", and a literal "<" does
            // not split the text around it.
            if (last.color == r.color && last.size == r.size && last.bold == r.bold && last.italic == r.italic) {
                last.text.append(text);
                return;
            }
        }
        r.text = std::string(text);
        runs.push_back(std::move(r));
    };
    std::size_t i = 0;
    while (i < markup.size()) {
        const std::size_t open = markup.find('<', i);
        if (open == std::string_view::npos) {
            append(markup.substr(i));
            break;
        }
        append(markup.substr(i, open - i));
        const std::size_t close = markup.find('>', open + 1);
        if (close != std::string_view::npos && ApplyTag(markup.substr(open + 1, close - open - 1), style)) {
            i = close + 1;
        } else {
            append("<");
            // Resumes right after the "<", not after the ">", so a real tag further on is still
            // found. In "1 < 2 <b>x</b>" the first attempt reads " 2 <b" as the body and fails,
            // and the next one finds <b>.
            i = open + 1;
        }
    }
    return runs;
}

std::string StripRichText(std::string_view markup) {
    std::string out;
    for (const auto& r : ParseRichText(markup)) out += r.text;
    return out;
}

}  // namespace ruvi
