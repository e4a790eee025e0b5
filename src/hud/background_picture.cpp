/*
 * Pans a picture wider than the view by how far its object has moved from its origin, clamped so
 * that neither edge comes into view.
 */
#include "hud/background_picture.h"

#include <algorithm>

#include "platform/render/camera.h"

namespace ruvi {

void BackgroundPicture::Start() {
    if (!origin_) origin_ = GetTransform().Position().x;
}

void BackgroundPicture::Draw(const WorldDrawContext& context) {
    if (art.empty() || color.a <= 0) return;
    const float x = GetTransform().Position().x;
    // Drawn before its first frame (a screenshot of a scene just built).
    if (!origin_) origin_ = x;
    const Camera& camera = context.camera;
    const float viewX = camera.GetTransform().Position().x;
    const float halfView = camera.orthographicSize * camera.Aspect();
    // Spare width on each side: a picture 15 wide with a half view of 5 gives 2.5, so `pan` runs
    // from 0 to 5.
    const float slack = std::max(0.0f, size.x / 2 - halfView);
    const float pan = std::clamp((x - *origin_) * follow, 0.0f, 2 * slack);
    const float centre = viewX - slack + pan;
    const ScreenQuad q = ToScreen(camera, {centre - x, centreY}, size);
    context.list.Add(q.Sprite(art, color));
}

}  // namespace ruvi
