/*
 * Keys the queues by fishName on both spawn and release, so a fish returns to the queue it is
 * drawn from.
 */
#include "scene/fish_pool.h"

#include "scene/fish_template_factory.h"
#include "state/records/fish_template.h"

namespace ruvi {

Fish* FishPool::Spawn(Scene& scene, const FishTemplate& fishTemplate) {
    return RuntimePool<Fish>::Spawn(scene, FishTemplateName(fishTemplate.fishConfig), fishTemplate.fishConfig.fishName);
}

void FishPool::Release(Fish& fish) {
    RuntimePool<Fish>::Release(fish, fish.fishConfig != nullptr ? fish.fishConfig->fishName : std::string{});
}

}  // namespace ruvi
