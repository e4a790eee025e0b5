#pragma once

#include "platform/core/affine2.h"
#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/render/draw_list.h"
#include "platform/render/screen_quad.h"

namespace ruvi {

class Camera;
class IRenderTarget;

// What a world renderer draws with.
struct WorldDrawContext {
    const Camera& camera;
    DrawList& list;
    IRenderTarget* target = nullptr;  // for art sizes; nullptr in tests without a backend
};

// A picture in the world, drawn through the main camera. Order: sorting groups first (see
// SortingGroup), then sortingOrder (higher in front), then depth (larger z is farther, so drawn
// first), then scene order.
class Renderer : public Component {
public:
    int sortingOrder = 0;
    Color color = Color::White();

    virtual void Draw(const WorldDrawContext& context) = 0;

protected:
    // Screen placement of a local rectangle of `size` centred on the object's origin.
    ScreenQuad ToScreen(const Camera& camera, Vec2 localCentre, Vec2 size) const;
};

// Units of art: an SVG of 100 pixels is one world unit wide unless a renderer sets its size.
inline constexpr float ART_PIXELS_PER_UNIT = 100;

}  // namespace ruvi
