#pragma once

#include <cstdint>
#include <limits>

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
    Renderer() : Component(MARK_RENDERER) {}

    int sortingOrder = 0;
    Color color = Color::White();

    virtual void Draw(const WorldDrawContext& context) = 0;

protected:
    // Screen placement of a local rectangle of `size` centred on the object's origin.
    ScreenQuad ToScreen(const Camera& camera, Vec2 localCentre, Vec2 size) const;
    // ToScreen of the renderer's one picture, worked out again only when the object, the camera
    // or the rectangle moved since the last frame.
    const ScreenQuad& PlacedQuad(const Camera& camera, Vec2 localCentre, Vec2 size);

private:
    friend class SceneRenderer;

    // What the placed quad was worked out from (of the camera, what its placement reads).
    struct Placement {
        std::uint64_t objectVersion = 0;
        Vec3 eye;
        float orthographicSize = 0;
        PixelRect viewport;
        Vec2 localCentre;
        Vec2 size;
        bool operator==(const Placement&) const;
    };

    Placement placement_;
    ScreenQuad placed_;
    // Its place in the last order of the scene renderer that drew it last.
    std::uint32_t drawRank_ = std::numeric_limits<std::uint32_t>::max();
};

// Units of art: an SVG of 100 pixels is one world unit wide unless a renderer sets its size.
inline constexpr float ART_PIXELS_PER_UNIT = 100;

}  // namespace ruvi
