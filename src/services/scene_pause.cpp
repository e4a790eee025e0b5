#include "services/scene_pause.h"

#include "platform/core/scene.h"

namespace ruvi {

void ScenePause::Pause() {
    scene_.Pause();
}

void ScenePause::Resume() {
    scene_.Resume();
}

void ScenePause::NextFrame(std::function<void()> call) {
    scene_.NextFrame(std::move(call));
}

}  // namespace ruvi
