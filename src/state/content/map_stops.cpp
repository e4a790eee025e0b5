/*
 * Finds the level stops drawn in map pictures and checks their number against the levels of each
 * map. The SVG is scanned as plain text: circle tags are located, kept if their class marks them
 * as a stop, and their centre is read from the tag. Stops keep the order in which the picture
 * draws them. Loading needs the maps and levels of the config to be filled in first.
 */
#include "state/content/map_stops.h"

#include <fmt/format.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

#include "state/content/content_files.h"

namespace ruvi {

namespace {

// Hand-written rather than std::regex: every game start reads the maps, and the regex engine is
// slow enough there to show in the start-up time of a debug build.
bool IsSpace(char c) {
    // The cast matters because the character functions are undefined for negative values, which
    // bytes of UTF-8 text can be where char is signed.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

std::size_t SkipSpaces(std::string_view text, std::size_t at) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    return at;
}

// Where the value of `name="..."` begins when `name` starts at `at` as a whole word followed by
// '=' and a quote (spaces allowed around '='), or npos.
std::size_t QuotedValueAt(std::string_view element, std::size_t at, std::string_view name) {
    // `at` must not exceed the element's size, or substr throws. Only the right side of the word
    // is checked here; each caller checks the character before it.
    if (element.substr(at, name.size()) != name) return std::string_view::npos;
    std::size_t i = SkipSpaces(element, at + name.size());
    if (i >= element.size() || element[i] != '=') return std::string_view::npos;
    i = SkipSpaces(element, i + 1);
    if (i >= element.size() || element[i] != '"') return std::string_view::npos;
    return i + 1;
}

bool IsStop(std::string_view element) {
    for (std::size_t at = element.find("class"); at != std::string_view::npos; at = element.find("class", at + 1)) {
        // Skips a match inside a longer word, such as "subclass".
        if (at > 0 && IsWordChar(element[at - 1])) continue;
        const std::size_t value = QuotedValueAt(element, at, "class");
        // Including the closing quote makes the match exact, so "stopped" or "stop big" does not
        // count.
        if (value != std::string_view::npos && element.substr(value, 5) == "stop\"") return true;
    }
    return false;
}

// The first `name="number"` after white space in the element, 0 when there is none.
float Attribute(std::string_view element, std::string_view name) {
    // Starts at 1 because the character before the name must exist and be white space, which keeps
    // "cx" from matching within "data-cx".
    for (std::size_t at = 1; at < element.size(); ++at) {
        if (!IsSpace(element[at - 1])) continue;
        const std::size_t value = QuotedValueAt(element, at, name);
        if (value == std::string_view::npos) continue;
        const std::size_t end = element.find_first_not_of("-0123456789.eE+", value);
        // The number must run right up to the closing quote: "12.5" is read, while "12px" or an
        // empty value is passed over and the search goes on.
        if (end == value || end == std::string_view::npos || element[end] != '"') continue;
        return std::stof(std::string(element.substr(value, end - value)));
    }
    return 0.0f;
}

}  // namespace

std::vector<MapStop> ReadMapStops(std::string_view svg) {
    constexpr std::string_view OPEN = "<circle";
    std::vector<MapStop> stops;
    for (std::size_t at = svg.find(OPEN); at != std::string_view::npos; at = svg.find(OPEN, at + 1)) {
        const std::size_t after = at + OPEN.size();
        // A longer tag name that merely begins with "circle" is not a circle.
        if (after < svg.size() && IsWordChar(svg[after])) continue;
        const std::size_t close = svg.find('>', after);
        // With no '>' left in the text, no later tag can be complete either.
        if (close == std::string_view::npos) break;
        const std::string_view element = svg.substr(at, close + 1 - at);
        if (!IsStop(element)) continue;
        stops.push_back({Attribute(element, "cx"), Attribute(element, "cy")});
        // The next search starts after this tag.
        at = close;
    }
    return stops;
}

void LoadMapStops(GlobalConfig& config, const std::filesystem::path& artDir, std::vector<ContentProblem>& problems) {
    // Drops earlier stops and gives every map a slot, so mapStops shares its indexes with maps
    // even where no picture is read.
    config.mapStops.assign(config.maps.size(), {});
    for (size_t map = 0; map < config.maps.size(); ++map) {
        const std::filesystem::path file = artDir / (config.maps[map] + ".svg");
        std::ifstream in(file, std::ios::binary);
        // A picture that cannot be opened leaves the map's stop list empty and skips the count
        // check, so no problem is added here.
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        config.mapStops[map] = ReadMapStops(text.str());
        size_t levels = 0;
        for (const LevelConfig& level : config.levels) {
            // mapNumber is compared with the zero-based index into maps, so levels of the first
            // map carry 0.
            if (level.mapNumber == static_cast<int>(map)) ++levels;
        }
        const size_t stops = config.mapStops[map].size();
        // The stops are stored even when the counts differ; 9 stops against 10 levels adds one
        // problem for that map, and the loop moves on to the next.
        if (stops != levels) {
            problems.push_back(
                {WORLD_FILE, fmt::format("/maps/{}", map),
                 fmt::format("map art \"{}\" draws {} stops (circle class=\"stop\") but {} levels lie on "
                             "map {} in {}: a map needs one stop per level",
                             config.maps[map], stops, levels, map, LEVELS_FILE)});
        }
    }
}

}  // namespace ruvi
