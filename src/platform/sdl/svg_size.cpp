/*
 * Finds the default size of an SVG by scanning text, without a full XML parse. SvgSize locates the
 * opening svg tag, takes the text between the tag name and the next '>', and asks Attribute for
 * raw values, which Pixels or ViewBoxSize turns into numbers. An empty optional from a helper
 * means absent or unusable, and nothing is kept between calls.
 */
#include "platform/sdl/svg_size.h"

#include <charconv>
#include <cmath>
#include <string>

namespace ruvi {

namespace {

// The value of attribute `name` in the element text, or nothing.
std::optional<std::string_view> Attribute(std::string_view element, std::string_view name) {
    // Searching again from at + 1 passes over longer names: in ` stroke-width="2" width="64"` the
    // first hit follows '-', so the second one is used.
    for (std::size_t at = element.find(name); at != std::string_view::npos; at = element.find(name, at + 1)) {
        // A whole attribute name: after white space, followed by '=' (spaces allowed around it).
        if (at == 0 ||
            (element[at - 1] != ' ' && element[at - 1] != '\n' && element[at - 1] != '\t' && element[at - 1] != '\r')) {
            continue;
        }
        std::size_t i = at + name.size();
        while (i < element.size() && (element[i] == ' ' || element[i] == '\n' || element[i] == '\t')) ++i;
        if (i >= element.size() || element[i] != '=') continue;
        ++i;
        while (i < element.size() && (element[i] == ' ' || element[i] == '\n' || element[i] == '\t')) ++i;
        if (i >= element.size() || (element[i] != '"' && element[i] != '\'')) return std::nullopt;
        const char quote = element[i];
        const std::size_t end = element.find(quote, i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        // For ` width="64"` the quotes are at 7 and 10, so this takes 2 characters from 8. The
        // view points into the caller's text.
        return element.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

// A length in pixels: a number, optionally followed by "px".
std::optional<float> Pixels(std::string_view text) {
    float value = 0;
    // from_chars needs no terminating zero and ignores the locale; for "48px" it stops at 'p',
    // leaving "px" as the unit.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc()) return std::nullopt;
    const std::string_view unit = text.substr(static_cast<std::size_t>(end - text.data()));
    if (!unit.empty() && unit != "px") return std::nullopt;
    // from_chars also accepts "inf" and "nan", hence the finite check.
    if (!std::isfinite(value) || value <= 0) return std::nullopt;
    return value;
}

// The first two numbers are read only to reach the size: "0 0 24 32" gives 24 by 32.
std::optional<Vec2> ViewBoxSize(std::string_view box) {
    float numbers[4] = {};
    const char* p = box.data();
    const char* end = box.data() + box.size();
    for (float& n : numbers) {
        while (p < end && (*p == ' ' || *p == ',' || *p == '\n' || *p == '\t')) ++p;
        const auto [next, error] = std::from_chars(p, end, n);
        if (error != std::errc()) return std::nullopt;
        p = next;
    }
    if (!(numbers[2] > 0) || !(numbers[3] > 0) || !std::isfinite(numbers[2]) || !std::isfinite(numbers[3])) {
        return std::nullopt;
    }
    return Vec2{numbers[2], numbers[3]};
}

}  // namespace

std::optional<Vec2> SvgSize(std::string_view fileStart) {
    std::size_t open = fileStart.find("<svg");
    while (open != std::string_view::npos && open + 4 < fileStart.size() && fileStart[open + 4] != ' ' &&
           fileStart[open + 4] != '\n' && fileStart[open + 4] != '\t' && fileStart[open + 4] != '\r') {
        open = fileStart.find("<svg", open + 4);
    }
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = fileStart.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    // The element text starts with the white space after the tag name, which Attribute requires
    // before the first attribute too.
    const std::string_view element = fileStart.substr(open + 4, close - open - 4);
    const auto width = Attribute(element, "width");
    const auto height = Attribute(element, "height");
    if (width && height) {
        const auto w = Pixels(*width);
        const auto h = Pixels(*height);
        if (w && h) return Vec2{*w, *h};
        // Width and height that are present but unusable, such as "100%", end the search here; the
        // viewBox is not consulted.
        return std::nullopt;
    }
    if (width || height) return std::nullopt;
    if (const auto box = Attribute(element, "viewBox")) return ViewBoxSize(*box);
    return std::nullopt;
}

}  // namespace ruvi
