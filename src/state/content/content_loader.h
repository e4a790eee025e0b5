#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "state/content/content_problem.h"
#include "state/records/global_config.h"

namespace ruvi {

// The tuning root read from a content folder, or every problem that stands in its way.
struct ContentLoadResult {
    std::unique_ptr<GlobalConfig> config;  // set only when `problems` is empty
    std::vector<ContentProblem> problems;
};

// Reads content/*.json (layout in docs/content.md) and checks everything the game relies on,
// pictures included (assetsDir/art/NAME.svg). Reports every problem at once.
ContentLoadResult LoadContent(const std::filesystem::path& contentDir, const std::filesystem::path& assetsDir);

}  // namespace ruvi
