#pragma once

#include "services/game_pause.h"

namespace ruvi {

class Scene;

// The game pause of the running scene: stops game time, and resumes it with the scene's resume
// callbacks; next-frame calls go to the scene's timer pass.
class ScenePause final : public IGamePause {
public:
    explicit ScenePause(Scene& scene) : scene_(scene) {}

    void Pause() override;
    void Resume() override;
    void NextFrame(std::function<void()> call) override;

private:
    Scene& scene_;
};

}  // namespace ruvi
