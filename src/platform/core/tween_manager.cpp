/*
 * Builds tweens as pairs of closures, one that reads the start value and one that writes each
 * eased step, and advances them from Tick. The makers wrap a node in a handle and also keep it in
 * running_, so a tween plays on even when the caller drops the handle. Making a tween reads and
 * writes no property yet, so settings chained on the handle are in place before the first step.
 * Tick skips nodes that a sequence drives and sweeps out ended ones after its loop.
 */
#include "platform/core/tween_manager.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/tween_node.h"

namespace ruvi {

namespace {

// A tween of one Vec3 property of an object, read at start and written each step.
template <class Get, class Set>
std::shared_ptr<TweenNode> ObjectTween(GameObject& target, float duration, Get get, Set set, Vec3 end) {
    auto node = std::make_shared<TweenNode>();
    node->duration = duration;
    node->targets.push_back(target.LifeToken());
    // The start value lives on the heap because begin and apply are separate closures: begin fills
    // it and apply reads the same Vec3 on later steps.
    auto start = std::make_shared<Vec3>();
    // The closures may outlive the object, so they hold a handle and look the object up on each
    // call instead of keeping the reference.
    Handle<GameObject> handle(&target);
    node->begin = [handle, start, get] {
        if (GameObject* o = handle.Get()) *start = get(*o);
    };
    node->apply = [handle, start, set, end](float e) {
        // The setter also gets the raw eased progress, which Jump needs to place its hops; the
        // other setters ignore it.
        if (GameObject* o = handle.Get()) set(*o, Lerp(*start, end, e), e);
    };
    return node;
}

// A tween of one axis of a Vec3 property; the other axes keep what they hold at each step.
template <class Get, class Set>
std::shared_ptr<TweenNode> AxisTween(GameObject& target, float duration, Get get, Set set, float Vec3::*axis,
                                     float end) {
    // The other two axes of the end value stay 0. They are interpolated too, but the setter below
    // drops them.
    Vec3 endValue;
    endValue.*axis = end;
    return ObjectTween(
        target, duration, get,
        [get, set, axis](GameObject& o, Vec3 v, float) {
            // Reading the current value at each step lets tweens on different axes run together: a
            // MoveX step writes back the y that a MoveY has just set, not the y from the start.
            Vec3 now = get(o);
            now.*axis = v.*axis;
            set(o, now);
        },
        endValue);
}

Vec3 WorldPos(GameObject& o) { return o.GetTransform().Position(); }
Vec3 LocalPos(GameObject& o) { return o.GetTransform().LocalPosition(); }
Vec3 LocalScale(GameObject& o) { return o.GetTransform().LocalScale(); }
void SetWorldPos(GameObject& o, Vec3 v) { o.GetTransform().SetPosition(v); }
void SetLocalScale(GameObject& o, Vec3 v) { o.GetTransform().SetLocalScale(v); }

}  // namespace

Tween TweenManager::Track(std::shared_ptr<TweenNode> node) {
    running_.push_back(node);
    return Tween(std::move(node));
}

Tween TweenManager::Move(GameObject& target, Vec3 worldEnd, float duration) {
    // ObjectTween calls its setter with three arguments, so a lambda adapts the two-argument
    // helper.
    return Track(ObjectTween(
        target, duration, WorldPos, [](GameObject& o, Vec3 v, float) { SetWorldPos(o, v); }, worldEnd));
}

Tween TweenManager::MoveX(GameObject& target, float worldX, float duration) {
    return Track(AxisTween(target, duration, WorldPos, SetWorldPos, &Vec3::x, worldX));
}

Tween TweenManager::MoveY(GameObject& target, float worldY, float duration) {
    return Track(AxisTween(target, duration, WorldPos, SetWorldPos, &Vec3::y, worldY));
}

Tween TweenManager::LocalMove(GameObject& target, Vec3 localEnd, float duration) {
    return Track(ObjectTween(target, duration, LocalPos,
                             [](GameObject& o, Vec3 v, float) { o.GetTransform().SetLocalPosition(v); },
                             localEnd));
}

Tween TweenManager::Scale(GameObject& target, float uniformEnd, float duration) {
    return Scale(target, Vec3{uniformEnd, uniformEnd, uniformEnd}, duration);
}

Tween TweenManager::Scale(GameObject& target, Vec3 localScaleEnd, float duration) {
    return Track(ObjectTween(
        target, duration, LocalScale, [](GameObject& o, Vec3 v, float) { SetLocalScale(o, v); }, localScaleEnd));
}

Tween TweenManager::ScaleX(GameObject& target, float end, float duration) {
    return Track(AxisTween(target, duration, LocalScale, SetLocalScale, &Vec3::x, end));
}

Tween TweenManager::ScaleY(GameObject& target, float end, float duration) {
    return Track(AxisTween(target, duration, LocalScale, SetLocalScale, &Vec3::y, end));
}

Tween TweenManager::Rotate(GameObject& target, float degrees, float duration) {
    // The angle travels in x of a Vec3 to reuse ObjectTween. It is interpolated as a plain number,
    // with no shortest way round: from 350 to 10 it turns back through 180.
    return Track(ObjectTween(
        target, duration, [](GameObject& o) { return Vec3{o.GetTransform().LocalRotation(), 0, 0}; },
        [](GameObject& o, Vec3 v, float) { o.GetTransform().SetLocalRotation(v.x); }, {degrees, 0, 0}));
}

Tween TweenManager::Jump(GameObject& target, Vec3 worldEnd, float height, int jumps, float duration) {
    assert(jumps >= 1);
    const float count = static_cast<float>(jumps);
    return Track(ObjectTween(target, duration, WorldPos,
                             [height, count](GameObject& o, Vec3 v, float f) {
                                 // The fraction of the current hop, 0 to 1. With 2 jumps, progress
                                 // 0.25 gives 0.5, the middle of the first hop, and 0.75 gives 0.5
                                 // again in the second.
                                 const float hop = f * count - std::floor(f * count);
                                 // The parabola 4h(1 - h) is 0 at both ends of a hop and 1 in its
                                 // middle, so lift peaks at exactly `height`. Outside 0 to 1 it is
                                 // held at 0, or an ease that overshoots would begin an extra hop
                                 // past the end.
                                 const float lift = (f >= 1.0f || f <= 0.0f) ? 0.0f : height * 4.0f * hop * (1.0f - hop);
                                 o.GetTransform().SetPosition({v.x, v.y + lift, v.z});
                             },
                             worldEnd));
}

Tween TweenManager::To(std::function<float()> get, std::function<void(float)> set, float end, float duration,
                       std::weak_ptr<const void> link) {
    auto start = std::make_shared<float>(0.0f);
    return Custom(
        duration, [start, get = std::move(get)] { *start = get(); },
        [start, set = std::move(set), end](float e) { set(Lerp(*start, end, e)); }, std::move(link));
}

Tween TweenManager::Custom(float duration, std::function<void()> begin, std::function<void(float)> apply,
                           std::weak_ptr<const void> link) {
    auto node = std::make_shared<TweenNode>();
    node->duration = duration;
    node->begin = std::move(begin);
    node->apply = std::move(apply);
    // An empty link counts as expired, and Tick would take it for a freed target and kill the
    // tween on its first pass, so it is left out.
    if (!link.expired()) node->targets.push_back(std::move(link));
    return Track(std::move(node));
}

Sequence TweenManager::NewSequence() {
    auto node = std::make_shared<TweenNode>();
    node->isSequence = true;
    // The sequence is running from here on. Its duration is still 0, so one that gets no items
    // finishes at the next Tick.
    running_.push_back(node);
    return Sequence(std::move(node));
}

Sequence TweenManager::DelayedCall(float seconds, std::function<void()> call) {
    // The node has no target, so the call is not tied to the life of an object unless the caller
    // adds a link.
    Sequence s = NewSequence();
    s.AppendInterval(seconds).AppendCallback(std::move(call));
    return s;
}

int TweenManager::KillTweensOf(const GameObject& target, bool complete) {
    const auto token = target.LifeToken().lock();
    int killed = 0;
    // The loop runs over a copy because a completing Kill can fire callbacks that make new tweens,
    // and growing running_ would invalidate its iterators.
    for (auto& node : std::vector(running_)) {
        // Checked at each turn, as a callback fired earlier in this loop may have ended a later
        // node. Nested nodes are passed over because killing one takes its whole sequence with it.
        if (node->Done() || node->nested) continue;
        const bool animates = std::any_of(node->targets.begin(), node->targets.end(),
                                          [&](const auto& t) { return t.lock() == token; });
        if (!animates) continue;
        Tween(node).Kill(complete);
        ++killed;
    }
    return killed;
}

void TweenManager::KillAll(bool complete) {
    // Tweens made by completion callbacks during this loop are not in the copy, so they survive
    // the call.
    for (auto& node : std::vector(running_)) {
        if (!node->nested) Tween(node).Kill(complete);
    }
}

void TweenManager::Tick(float dt) {
    // Tweens made by callbacks during this pass join at the end and start next frame.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy of the pointer, not a reference: a callback inside Goto may add a tween and
        // reallocate running_.
        auto node = running_[i];
        if (node->nested || node->Done()) continue;
        // Tested before Goto, so a tween whose target is gone ends without another step and
        // without its OnComplete.
        if (node->AnyTargetFreed()) {
            node->killed = true;
            continue;
        }
        // Time may still be negative here while a delay runs: -0.5 with a dt of 0.1 becomes -0.4,
        // and Goto only records it.
        node->Goto(node->time + dt);
    }
    // Erasing waits until the loop is over so that its indices stay valid. Nested nodes leave the
    // list for good; the items of their sequence keep them alive.
    std::erase_if(running_, [](const auto& n) { return n->nested || n->Done(); });
}

std::size_t TweenManager::ActiveCount() const {
    // Ended nodes stay in running_ until the next sweep, so the size of the list would count too
    // many.
    return static_cast<std::size_t>(
        std::count_if(running_.begin(), running_.end(), [](const auto& n) { return !n->nested && !n->Done(); }));
}

}  // namespace ruvi
