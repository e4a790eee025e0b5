/*
 * Puts an image on the UI draw list as one sprite or one rounded rectangle. Draw trims the
 * rectangle and the texture range together in local units, gives up early when nothing would be
 * visible, and converts to screen units last. An unset sprite name selects the plain panel.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "platform/core/scene.h"
#include "platform/render/render_target.h"
#include "platform/ui/rect_transform.h"

namespace ruvi {

void Image::SetNativeSize() {
    auto* target = GetScene().FindService<IRenderTarget>();
    if (sprite.empty() || !target) return;
    if (auto size = target->ArtSize(sprite)) {
        Rect().SetSize(*size);
    } else {
        spdlog::error("image on \"{}\": no art named \"{}\"", GetGameObject().Name(), sprite);
    }
}

void Image::Draw(const UiDrawContext& context) {
    const RectTransform& rect = Rect();
    Vec2 size = rect.Size();
    Vec2 min = rect.LocalMin(size);
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fillMethod == FillMethod::Horizontal) {
        size.x *= amount;
        uvMax.x = amount;
    } else if (fillMethod == FillMethod::Vertical) {
        size.y *= amount;
        // With an amount of 0.25 the quad keeps its bottom quarter, since min does not move, and
        // samples v from 0.75 to 1, so the picture is cut, not squashed.
        uvMin.y = 1 - amount;  // pictures run top to bottom; the fill grows from the bottom
    }
    if (size.x <= 0 || size.y <= 0) return;
    const Color c = DrawnColor(context);
    if (c.a <= 0) return;
    const ScreenQuad q = ToScreen(context.screen, min, size);
    if (sprite.empty()) {
        // Half the shorter side is the cap: a 40 by 10 quad gets a radius of 5 at most.
        const float radius = std::min(cornerRadius * context.screen.CanvasScale(), std::min(q.size.x, q.size.y) / 2);
        context.list.Add(DrawRoundedRect{{q.centre.x - q.size.x / 2, q.centre.y - q.size.y / 2, q.size.x, q.size.y},
                                         radius, c});
        return;
    }
    DrawSprite s = q.Sprite(sprite, c);
    s.uvMin = uvMin;
    s.uvMax = uvMax;
    context.list.Add(std::move(s));
}

}  // namespace ruvi
