/*
 * Brings an image to its sprite's own size and then fits it into a square through the transform's
 * scale alone.
 */
#include "ui_kit/native_icon.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace ruvi {

void ShowNativeIcon(Image& image, const std::string& sprite, float box) {
    image.sprite = sprite;
    image.SetNativeSize();
    if (box <= 0) return;
    const Vec2 size = image.Rect().Size();
    const float longer = std::max(size.x, size.y);
    // Box 60 with a 120 x 80 sprite gives 0.5, so it shows at 60 x 40; a size of zero keeps scale
    // 1 instead of dividing by it.
    const float scale = longer > 0 ? box / longer : 1.0f;
    image.GetTransform().SetLocalScale({scale, scale, 1});
}

}  // namespace ruvi
