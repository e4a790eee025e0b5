#pragma once

#include "platform/core/tween.h"
#include "platform/core/vec.h"

namespace ruvi {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class TweenManager;

// Tweens of UI values, made and driven by the scene's TweenManager like the others.
Tween TweenAnchorPos(TweenManager& tweens, RectTransform& rect, Vec2 end, float duration);
Tween TweenFade(TweenManager& tweens, CanvasGroup& group, float alpha, float duration);
// The alpha of a Text's or an Image's colour.
Tween TweenFade(TweenManager& tweens, Graphic& graphic, float alpha, float duration);
Tween TweenFill(TweenManager& tweens, Image& image, float fillAmount, float duration);

}  // namespace ruvi
