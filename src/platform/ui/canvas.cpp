/*
 * Gives the canvas's object its rectangle of fixed reference size on Awake, adding the
 * RectTransform first when there is none.
 */
#include "platform/ui/canvas.h"

#include "platform/core/game_object.h"
#include "platform/core/screen_geometry.h"
#include "platform/ui/rect_transform.h"

namespace ruvi {

void Canvas::Awake() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) rect = &GetGameObject().AddComponent<RectTransform>();
    rect->SetSizeDelta({ScreenGeometry::REFERENCE_WIDTH, ScreenGeometry::REFERENCE_HEIGHT});
}

}  // namespace ruvi
