#pragma once

#include "platform/core/component.h"

namespace ruvi {

struct ChestConfig;

// The kind of a chest copy hanging on the fisherman's hook.
class Chest : public Component {
public:
    const ChestConfig* chestConfig = nullptr;
};

}  // namespace ruvi
