#pragma once

#include "scene/fish.h"
#include "scene/runtime_set.h"

namespace ruvi {

// The live fish: exactly those whose objects are active. Shared by the spawner, the steering,
// movement and basket passes and the catcher; owned by the app and outliving the scene.
class FishSet : public RuntimeSet<Fish> {};

}  // namespace ruvi
