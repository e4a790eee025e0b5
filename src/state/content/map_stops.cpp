#include "state/content/map_stops.h"

#include <fmt/format.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "state/content/content_files.h"

namespace ruvi {

namespace {

float Attribute(const std::string& element, const char* name) {
    const std::regex pattern(std::string("\\s") + name + "\\s*=\\s*\"([-0-9.eE+]+)\"");
    std::smatch found;
    return std::regex_search(element, found, pattern) ? std::stof(found[1].str()) : 0.0f;
}

}  // namespace

std::vector<MapStop> ReadMapStops(std::string_view svg) {
    static const std::regex circle(R"(<circle\b[^>]*\bclass\s*=\s*"stop"[^>]*>)");
    std::vector<MapStop> stops;
    const std::string text(svg);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), circle); it != std::sregex_iterator(); ++it) {
        const std::string element = it->str();
        stops.push_back({Attribute(element, "cx"), Attribute(element, "cy")});
    }
    return stops;
}

void LoadMapStops(GlobalConfig& config, const std::filesystem::path& artDir, std::vector<ContentProblem>& problems) {
    config.mapStops.assign(config.maps.size(), {});
    for (size_t map = 0; map < config.maps.size(); ++map) {
        const std::filesystem::path file = artDir / (config.maps[map] + ".svg");
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        config.mapStops[map] = ReadMapStops(text.str());
        size_t levels = 0;
        for (const LevelConfig& level : config.levels) {
            if (level.mapNumber == static_cast<int>(map)) ++levels;
        }
        const size_t stops = config.mapStops[map].size();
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
