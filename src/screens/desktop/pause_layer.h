#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace ruvi {

class Canvas;
class GameObject;
class ScenePause;
struct ScreenContext;

// The "paused" layer: a dim over the game with the word and how to go on, shown while the player
// or the window holds the pause. It lies over the HUD and under the popups (so the key help and
// the quit question can be used while paused), and over the video while one plays, since the
// video stands still too. A tap on it goes on, as P would.
class PauseLayer : public Component {
public:
    // The layer's canvas order: over the HUD, under the popups' canvas.
    static constexpr int SORTING_ORDER = 40;

    // Builds the layer on its own canvas at the scene root.
    static PauseLayer& Create(const ScreenContext& context, ScenePause& pause);

    bool IsShown() const;

protected:
    void Update(float dt) override;

private:
    ScenePause* pause_ = nullptr;
    Handle<GameObject> panel_;
    Handle<Canvas> canvas_;
};

}  // namespace ruvi
