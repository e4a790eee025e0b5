#pragma once

#include <functional>

namespace ruvi {

// Told once how a rewarded video ended: true when the player watched it to its reward, false
// when it was closed without one.
using RewardedVideoCallback = std::function<void(bool hasReward)>;

}  // namespace ruvi
