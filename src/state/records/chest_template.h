#pragma once

#include <string>

#include "state/records/chest_config.h"

namespace ruvi {

// What the fisherman pulls up: a chest kind and its look on the hook.
struct ChestTemplate {
    ChestConfig chestConfig;
    std::string art;
};

}  // namespace ruvi
