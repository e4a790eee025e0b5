#pragma once

#include "scene/fish_pool.h"
#include "scene/fish_set.h"

namespace ruvi {

// The shared data of the fishing scene: the fish pool and the live set. Owned by the app (or a
// test) and declared before the Scene, so that it outlives every fish.
struct FishingAssets {
    FishPool fishPool;
    FishSet fishSet;
};

}  // namespace ruvi
