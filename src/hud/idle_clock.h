#pragma once

namespace ruvi {

class Scene;

// The seconds of this frame for the clocks that also run while the game is closed: held chests
// and the fishnet. Game time, so they stand while the player pauses or looks at another window;
// real time while the window is minimised, where the game waits but, as for a closed game, these
// clocks go on (and the desktop is told when one of them has something for the player).
float IdleClockSeconds(const Scene& scene, float dt);

}  // namespace ruvi
