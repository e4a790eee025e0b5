#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/vec.h"

namespace ruvi {

class RectTransform;

// A scroll view: its own rectangle is the viewport, `content` (a child) is the moving part. The
// pointer drags the content, the mouse wheel rolls it; what lies outside the viewport is cut off
// when drawing and cannot be clicked. Normalised position: (0, 0) shows the bottom left of the
// content, (1, 1) the top right; vertical 1 is the top.
class ScrollRect : public Component {
public:
    Handle<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({NormalizedPosition().x, v}); }
    // Moves the content by a drag of `delta` canvas units, kept within its range.
    void ScrollBy(Vec2 delta);
    // Rolls the content by a wheel turn of `notches` (InputEvent::wheel), WHEEL_STEP canvas units
    // a notch; a view that only moves sideways takes the wheel's roll sideways.
    void ScrollByWheel(Vec2 notches);

    static constexpr float WHEEL_STEP = 120;
};

}  // namespace ruvi
