/*
 * Feeds unscaled frame time to the local ad network; frames in which the player holds the pause
 * are dropped, not made up later.
 */
#include "services/local_ad_network_driver.h"

#include <cassert>

#include "platform/core/scene.h"
#include "platform/services/local_ad_network.h"
#include "services/scene_pause.h"

namespace ruvi {

void LocalAdNetworkDriver::Update(float /*dt*/) {
    assert(network && "the driver needs its network before the first frame");
    if (pause != nullptr && pause->HeldForPlayer()) return;
    network->Advance(GetScene().Time().unscaledDeltaTime);
}

}  // namespace ruvi
