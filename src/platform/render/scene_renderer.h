#pragma once

#include "platform/render/draw_list.h"

namespace ruvi {

class IRenderTarget;
class Scene;

// Turns the world part of the scene (everything outside canvases) into draw commands through the
// main camera, in sorting order. Draws nothing without a main camera.
class SceneRenderer {
public:
    static void BuildWorld(Scene& scene, IRenderTarget* target, DrawList& list);
};

}  // namespace ruvi
