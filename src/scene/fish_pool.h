#pragma once

#include "scene/fish.h"
#include "scene/runtime_pool.h"

namespace ruvi {

struct FishTemplate;

// The fish waiting for reuse, one queue per kind (named after FishConfig::fishName). Shared by
// the spawner and the passes that return fish; owned by the app and outliving the scene.
class FishPool : public RuntimePool<Fish> {
public:
    Fish* Spawn(Scene& scene, const FishTemplate& fishTemplate);
    void Release(Fish& fish);
};

}  // namespace ruvi
