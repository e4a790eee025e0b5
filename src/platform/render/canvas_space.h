#pragma once

#include "platform/core/component.h"

namespace ruvi {

// Marks the root of a tree drawn in canvas units by the UI (platform/ui/canvas.h) instead of
// through the world camera.
class CanvasSpace : public Component {
public:
    CanvasSpace() : Component(MARK_CANVAS_SPACE) {}
};

}  // namespace ruvi
