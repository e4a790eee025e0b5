#pragma once

#include <filesystem>
#include <vector>

#include "state/content/content_file_context.h"
#include "state/content/content_files.h"
#include "state/records/global_config.h"

namespace ruvi {

// The rules on values and on references between records: counts, indexes in range, weights,
// unique ids, the tutorial chest and the tutorial records, map numbers. Each problem names its file
// and JSON path.
void CheckContentRules(const GlobalConfig& config, const ContentReadStatus& status,
                       std::vector<ContentProblem>& problems);

// Every named picture must exist as artDir/NAME.svg.
void CheckArtPresent(const std::vector<ArtReference>& art, const std::filesystem::path& artDir,
                     std::vector<ContentProblem>& problems);

}  // namespace ruvi
