/*
 * Keeps the set of reasons for a pause and pauses or resumes the scene from it.
 */
#include "services/scene_pause.h"

#include "platform/core/scene.h"

namespace ruvi {

void ScenePause::Hold(PauseReason reason) {
    reasons_.insert(reason);
    scene_.Pause();
}

void ScenePause::Lift(PauseReason reason) {
    // Lifting a reason that is not held must not resume the scene.
    if (reasons_.erase(reason) == 0 || !reasons_.empty()) return;
    scene_.Resume();
}

void ScenePause::NextFrame(std::function<void()> call) {
    scene_.NextFrame(std::move(call));
}

}  // namespace ruvi
