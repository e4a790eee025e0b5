#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "state/content/content_problem.h"
#include "state/records/global_config.h"

namespace ruvi {

// The stops a map picture draws: its `<circle class="stop" cx=".." cy="..">` elements, in the
// order they appear (the route order), in the picture's pixels.
std::vector<MapStop> ReadMapStops(std::string_view svg);

// Reads the stops of every map picture into config.mapStops and checks that each map draws one
// stop per level that lies on it, so every point of the map screen has a level and every level a
// point. A missing picture is left to the art check.
void LoadMapStops(GlobalConfig& config, const std::filesystem::path& artDir, std::vector<ContentProblem>& problems);

}  // namespace ruvi
