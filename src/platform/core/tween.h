#pragma once

#include <functional>
#include <memory>

#include "platform/core/ease.h"

namespace ruvi {

struct TweenNode;

// A handle to a running tween, made by TweenManager. Empty by default ("no tween"). Copies refer
// to the same tween. A tween starts in the tween pass of the frame it was made in (that frame's
// time counts), captures its start value then, and ends by itself when done; it is also ended,
// without completing, when an object it animates is freed.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenNode> node) : node_(std::move(node)) {}

    // Made, and neither finished nor killed.
    bool IsActive() const;
    // Stops it. With complete = true it first jumps to its end: end values applied, remaining
    // sequence callbacks fired in order, then its OnComplete. Killing a tween inside a sequence
    // kills the whole sequence.
    void Kill(bool complete = false);
    float Duration() const;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // Repeats `count` times in all (-1: forever); yoyo plays every second round backwards.
    Tween& SetLoops(int count, bool yoyo = false);
    Tween& OnComplete(std::function<void()> callback);
    // Ends the tween when `target` is freed, like the objects it animates.
    Tween& SetLink(std::weak_ptr<const void> target);

    const std::shared_ptr<TweenNode>& Node() const { return node_; }

protected:
    std::shared_ptr<TweenNode> node_;
};

// A timeline of tweens, waits and callbacks (TweenManager::NewSequence):
//   auto s = tweens.NewSequence();
//   s.Append(tweens.ScaleX(fish, 0.7f, 0.2f)).Append(tweens.ScaleX(fish, 1.0f, 0.2f));
//   s.AppendInterval(0.5f).AppendCallback([h] { ... });
// Append puts an item after everything so far; Join starts it with the item added last; Insert
// puts it at an absolute time. A tween added to a sequence is driven only by the sequence.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<TweenNode> node) : Tween(std::move(node)) {}

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);
};

}  // namespace ruvi
