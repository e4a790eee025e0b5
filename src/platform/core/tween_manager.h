#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/tween.h"
#include "platform/core/vec.h"

namespace ruvi {

class GameObject;

// Makes and drives the scene's tweens (one tween pass per frame, after routines). Every maker
// below starts the tween at once with the default ease; chain SetEase/SetDelay/OnComplete on the
// result, or add it to a Sequence. Tweens on an object end when the object is freed. UI makers
// (anchored position, fades) are in platform/ui/ui_tweens.h.
class TweenManager {
public:
    Tween Move(GameObject& target, Vec3 worldEnd, float duration);
    Tween MoveX(GameObject& target, float worldX, float duration);
    Tween MoveY(GameObject& target, float worldY, float duration);
    Tween LocalMove(GameObject& target, Vec3 localEnd, float duration);
    Tween Scale(GameObject& target, float uniformEnd, float duration);
    Tween Scale(GameObject& target, Vec3 localScaleEnd, float duration);
    Tween ScaleX(GameObject& target, float end, float duration);
    Tween ScaleY(GameObject& target, float end, float duration);
    // Local z rotation to `degrees`.
    Tween Rotate(GameObject& target, float degrees, float duration);
    // Arcs to the world position: x, y and z move linearly while `jumps` hops of `height` ride on
    // y; the ease applies to the whole path.
    Tween Jump(GameObject& target, Vec3 worldEnd, float height, int jumps, float duration);
    // Any float: reads the start with `get` when the tween starts, writes with `set`.
    Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration,
             std::weak_ptr<const void> link = {});
    // A tween from raw parts: `begin` when it starts, `apply` with the eased progress.
    Tween Custom(float duration, std::function<void()> begin, std::function<void(float)> apply,
                 std::weak_ptr<const void> link);
    Sequence NewSequence();
    // `call` after `seconds` of game time (a sequence of a wait and a callback).
    Sequence DelayedCall(float seconds, std::function<void()> call);

    // Ends every running tween that animates `target`; complete = jump to the end first.
    int KillTweensOf(const GameObject& target, bool complete = false);
    void KillAll(bool complete = false);
    // Advances every top-level tween by `dt` game seconds.
    void Tick(float dt);
    std::size_t ActiveCount() const;

private:
    Tween Track(std::shared_ptr<TweenNode> node);

    std::vector<std::shared_ptr<TweenNode>> running_;
};

}  // namespace ruvi
