#pragma once

#include <memory>
#include <string>

#include "state/records/global_config.h"

namespace ruvi::test {

// The game's own content from content/ (a problem in it fails the running test) and its string
// table, as the HUD tests start from them.
std::unique_ptr<GlobalConfig> LoadShippedContent();
std::string ShippedStringTable();

}  // namespace ruvi::test
