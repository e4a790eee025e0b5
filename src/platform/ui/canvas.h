#pragma once

#include "platform/render/canvas_space.h"

namespace ruvi {

// The root of a UI tree: a rectangle of 1080 x 1920 reference units, centred, y up, scaled to the
// game's viewport. Its object needs a RectTransform (added when missing). Canvases draw after the
// world, lower sortingOrder first; inside a canvas, children draw after (over) their parents in
// sibling order.
class Canvas : public CanvasSpace {
public:
    int sortingOrder = 0;

protected:
    void Awake() override;
};

}  // namespace ruvi
