/*
 * Takes the unscaled frame time while the window is minimised, otherwise `dt`.
 */
#include "hud/idle_clock.h"

#include "platform/core/scene.h"

namespace ruvi {

float IdleClockSeconds(const Scene& scene, float dt) {
    return scene.GetInput().IsMinimised() ? scene.Time().unscaledDeltaTime : dt;
}

}  // namespace ruvi
