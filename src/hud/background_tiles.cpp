/*
 * Re-places a row of picture copies around the camera on each update, by whole tile widths in the
 * object's local space.
 */
#include "hud/background_tiles.h"

#include <cmath>

#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace ruvi {

void BackgroundTiles::Arrange() {
    if (tiles.empty() || tileWidth <= 0) return;
    const Camera* camera = Camera::Main(GetScene());
    const float viewX = camera != nullptr ? camera->GetTransform().Position().x : 0.0f;
    const Transform& transform = GetTransform();
    const float scaleX = std::abs(transform.LossyScale().x);
    const float relative = (viewX - transform.Position().x) / (scaleX > 0 ? scaleX : 1.0f);
    // The copy under the view centre, with its neighbours on either side.
    const int centre = static_cast<int>(std::floor(relative / tileWidth + 0.5f));
    // With width 10 and the view at 27, `centre` is 3, so three tiles take indices 2, 3 and 4 at x
    // 20, 30 and 40.
    const int first = centre - static_cast<int>(tiles.size()) / 2;
    for (size_t i = 0; i < tiles.size(); ++i) {
        SpriteRenderer* tile = tiles[i].Get();
        if (tile == nullptr) continue;
        const int index = first + static_cast<int>(i);
        Vec3 at = tile->GetTransform().LocalPosition();
        at.x = static_cast<float>(index) * tileWidth;
        tile->GetTransform().SetLocalPosition(at);
        // Mirroring goes by index, not by slot, so a place looks the same whichever tile fills it;
        // `!= 0` also catches negative odd indices.
        tile->flipX = (index % 2) != 0;
    }
}

}  // namespace ruvi
