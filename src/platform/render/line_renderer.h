#pragma once

#include "platform/core/handle.h"
#include "platform/render/renderer.h"

namespace ruvi {

// A straight band of `width` world units from its object's origin to another object's origin,
// both followed every frame wherever they move (a fishing line from the rod tip to the hook).
// Draws nothing while `end` is gone or the two points meet.
class LineRenderer : public Renderer {
public:
    Handle<GameObject> end;
    float width = 0.05f;

    void Draw(const WorldDrawContext& context) override;
};

}  // namespace ruvi
