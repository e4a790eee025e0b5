#include "platform/ui/ui_geometry.h"

#include "platform/core/affine2.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/rect_transform.h"

namespace ruvi {

Vec2 ScreenCentreOf(const RectTransform& rect) {
    const Vec2 centre = rect.LocalMin() + rect.Size() * 0.5f;
    const Vec2 canvas = rect.GetTransform().WorldMatrix().Apply(centre);
    return rect.GetScene().Screen().CanvasToScreen(canvas);
}

}  // namespace ruvi
