/*
 * Builds tweens that read and write one value of a UI object. The callbacks hold a handle instead
 * of a reference and check it on each call, so they do nothing to an object that is gone; the
 * object's life token is handed to the manager as well.
 */
#include "platform/ui/ui_tweens.h"

#include "platform/core/handle.h"
#include "platform/core/tween_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace ruvi {

Tween TweenAnchorPos(TweenManager& tweens, RectTransform& rect, Vec2 end, float duration) {
    Handle<RectTransform> h(&rect);
    // Both callbacks share this value: the first stores the position found when it runs, the
    // second interpolates from it. From x = 10 to 30, e = 0.25 gives 15.
    auto start = std::make_shared<Vec2>();
    return tweens.Custom(
        duration, [h, start] { if (h) *start = h->AnchoredPosition(); },
        [h, start, end](float e) { if (h) h->SetAnchoredPosition(Lerp(*start, end, e)); }, rect.LifeToken());
}

Tween TweenFade(TweenManager& tweens, CanvasGroup& group, float alpha, float duration) {
    Handle<CanvasGroup> h(&group);
    return tweens.To([h] { return h ? h->alpha : 0.0f; }, [h](float a) { if (h) h->alpha = a; }, alpha, duration,
                     group.LifeToken());
}

Tween TweenFade(TweenManager& tweens, Graphic& graphic, float alpha, float duration) {
    Handle<Graphic> h(&graphic);
    return tweens.To([h] { return h ? h->color.a : 0.0f; }, [h](float a) { if (h) h->color.a = a; }, alpha, duration,
                     graphic.LifeToken());
}

Tween TweenFill(TweenManager& tweens, Image& image, float fillAmount, float duration) {
    Handle<Image> h(&image);
    return tweens.To([h] { return h ? h->fillAmount : 0.0f; }, [h](float f) { if (h) h->fillAmount = f; }, fillAmount,
                     duration, image.LifeToken());
}

}  // namespace ruvi
