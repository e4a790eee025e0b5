/*
 * Tween and Sequence are thin handles that set up a shared TweenNode. Sequence methods place child
 * tweens and callbacks on a timeline through two values on the node: duration, where the next
 * Append goes, and lastStart, where the next Join goes.
 */
#include "platform/core/tween.h"

#include <algorithm>
#include <cassert>

#include "platform/core/tween_node.h"

namespace ruvi {

bool Tween::IsActive() const { return node_ && !node_->Done(); }

// Acts on the root node, so killing a tween inside a sequence ends the whole sequence.
void Tween::Kill(bool complete) {
    if (!node_) return;
    TweenNode& root = node_->Root();
    if (root.Done()) return;
    if (complete) root.Complete();
    root.killed = true;
}

float Tween::Duration() const {
    if (!node_) return 0;
    // A 0.5 s tween with 3 loops lasts 1.5 s; an endless one counts as a single pass.
    return node_->isSequence || node_->loops < 0 ? node_->duration
                                                 : node_->duration * static_cast<float>(node_->loops);
}

Tween& Tween::SetEase(Ease ease) {
    if (node_) node_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // A delay is kept as negative time: 2 seconds sets time to -2. Once the tween has started, the
    // call changes nothing.
    if (node_ && !node_->started) node_->time = -seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, bool yoyo) {
    assert(count != 0 && "a tween plays at least once");
    if (node_) {
        node_->loops = count;
        node_->yoyo = yoyo;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (node_) node_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::SetLink(std::weak_ptr<const void> target) {
    if (node_) node_->targets.push_back(std::move(target));
    return *this;
}

namespace {

// Places a tween at `at` plus its own delay. With the sequence 1 s long, appending a 2 s tween
// delayed by 0.5 s starts it at 1.5 and makes the sequence 3.5 s long. The length is read here, so
// loops set on the tween later do not extend the sequence.
void Adopt(TweenNode& sequence, const Tween& tween, float at) {
    assert(sequence.isSequence);
    const auto& child = tween.Node();
    assert(child && !child->nested && "a tween belongs to one sequence at most");
    child->nested = true;
    child->parent = sequence.weak_from_this();
    // A delay set on the tween shifts it within the sequence.
    const float delay = child->time < 0 ? -child->time : 0.0f;
    // The delay now lives in the item's start time; left here, it would count twice.
    child->time = 0;
    sequence.lastStart = at + delay;
    sequence.AddItem({at + delay, child, nullptr, false});
    sequence.duration = std::max(sequence.duration, at + delay + tween.Duration());
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    Adopt(*node_, tween, node_->duration);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    Adopt(*node_, tween, node_->lastStart);
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    Adopt(*node_, tween, at);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // A Join after the interval starts together with the gap, not after it.
    node_->lastStart = node_->duration;
    node_->duration += seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    for (auto& item : node_->items) item.at += seconds;
    node_->lastStart += seconds;
    node_->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(node_->duration, std::move(callback));
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    node_->lastStart = at;
    node_->AddItem({at, nullptr, std::move(callback), false});
    node_->duration = std::max(node_->duration, at);
    return *this;
}

}  // namespace ruvi
