#pragma once

#include <set>

#include "services/game_pause.h"

namespace ruvi {

class Scene;

// Why the game stands still: a rewarded video plays, the player paused it (P, Space), or the
// window lost focus or was minimised.
enum class PauseReason { Video, Player, Window };

// The game pause of the running scene. Game time stops while any reason holds and goes on, with
// the scene's resume callbacks, only when the last one is lifted, so a video that ends while the
// player has paused does not start the game under the pause layer. The ads' Pause/Resume hold
// and lift the Video reason; next-frame calls go to the scene's timer pass. A scene service.
class ScenePause final : public IGamePause {
public:
    explicit ScenePause(Scene& scene) : scene_(scene) {}

    void Pause() override { Hold(PauseReason::Video); }
    void Resume() override { Lift(PauseReason::Video); }
    void NextFrame(std::function<void()> call) override;

    void Hold(PauseReason reason);
    void Lift(PauseReason reason);
    bool Holds(PauseReason reason) const { return reasons_.contains(reason); }
    // The player's or the window's pause: everything stands, the playing video too.
    bool HeldForPlayer() const { return Holds(PauseReason::Player) || Holds(PauseReason::Window); }

private:
    Scene& scene_;
    std::set<PauseReason> reasons_;
};

}  // namespace ruvi
