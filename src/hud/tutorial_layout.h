#pragma once

#include "platform/core/handle.h"

namespace ruvi {

class PlayerState;
class Scene;
class Tutorial1;
class TutorialSystem;

struct Tutorial {
    Handle<TutorialSystem> system;
    Handle<Tutorial1> panel;
};

// Builds the tutorial: its own canvas over every screen (below the consent dialog and the video),
// holding the panel "Tutotial 1" of "Fisher" (registered, hidden): a dim veil that takes every
// tap, the guide at the bottom left with the speech bubble above, the second portrait at the
// right and a "tap to continue" hint. The text types at a pace a player reads along with. Also
// makes the TutorialSystem. `playerState` must outlive the scene; needs the navigation service.
Tutorial BuildTutorial(Scene& scene, PlayerState& playerState);

}  // namespace ruvi
