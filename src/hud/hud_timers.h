#pragma once

namespace ruvi {

class GameObject;
class PlayerState;
class Scene;

// The game's clocks on one object: chest countdowns, the daily check, gold time and the timed
// bonuses, play experience. Build them after the HUD, so the daily check runs once the saved
// state is restored.
GameObject& BuildTimers(Scene& scene, PlayerState& playerState);

}  // namespace ruvi
