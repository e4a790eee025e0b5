#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/ease.h"

namespace ruvi {

// The state of one tween or sequence behind the Tween/Sequence handles. A tween captures its
// start value when its time first reaches 0 (after its delay, or when its sequence reaches it),
// then applies the eased progress each step. A sequence drives its items by start time (ties in
// the order they were added); a callback fires once when the sequence time reaches it.
struct TweenNode : std::enable_shared_from_this<TweenNode> {
    struct Item {
        float at = 0;
        std::shared_ptr<TweenNode> tween;
        std::function<void()> callback;
        bool fired = false;
    };

    float duration = 0;
    float time = 0;  // below 0 while a delay runs
    Ease ease = DEFAULT_EASE;
    int loops = 1;   // -1: forever
    bool yoyo = false;
    bool started = false;
    bool finished = false;
    bool killed = false;
    bool nested = false;
    std::weak_ptr<TweenNode> parent;  // weak: a handle to an item may outlive its sequence
    std::function<void()> begin;
    std::function<void(float eased)> apply;
    std::function<void()> onComplete;
    // Freed targets end the tween (and the sequence it is in) without completing it.
    std::vector<std::weak_ptr<const void>> targets;

    bool isSequence = false;
    std::vector<Item> items;
    float lastStart = 0;

    // Moves to `t` seconds of own time, applying values and firing what is due.
    void Goto(float t);
    void Complete();
    bool AnyTargetFreed() const;
    TweenNode& Root();
    bool Done() const { return killed || finished; }
    void AddItem(Item item);
};

}  // namespace ruvi
