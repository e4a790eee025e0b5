/*
 * Moves a tween or a sequence to a given time. Goto takes absolute time, not a step, and sequences
 * call it on their items with the item's start time subtracted, so nested timelines work the same
 * way at each level. Once a node is killed or finished, further calls do nothing.
 */
#include "platform/core/tween_node.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ruvi {

namespace {
// Frame times summed in floats fall a hair short of round sums; 7 frames of 0.1 s reach 0.7 s.
constexpr float TIME_EPSILON = 1e-5f;
}  // namespace

void TweenNode::AddItem(Item item) {
    // Keeps items sorted by start time, which Goto relies on when it stops at the first item not
    // yet due. A new item at 1 goes after those already at 1.
    auto pos = std::upper_bound(items.begin(), items.end(), item.at,
                                [](float at, const Item& other) { return at < other.at; });
    items.insert(pos, std::move(item));
}

void TweenNode::Goto(float t) {
    if (killed || finished) return;
    time = t;
    if (t < 0) return;
    if (!started) {
        started = true;
        if (begin) begin();
        // begin runs outside code that may kill this tween, and then nothing must be applied.
        if (killed) return;
    }
    if (isSequence) {
        // A callback may kill the sequence; stop at once when it does.
        for (std::size_t i = 0; i < items.size() && !killed; ++i) {
            Item& item = items[i];
            if (item.at > t + TIME_EPSILON) break;
            if (item.tween) {
                item.tween->Goto(t - item.at);
            } else if (!item.fired) {
                item.fired = true;
                if (item.callback) item.callback();
            }
        }
        if (killed) return;
        if (t + TIME_EPSILON >= duration) {
            finished = true;
            if (onComplete) onComplete();
        }
        return;
    }
    const bool forever = loops < 0;
    const float total = forever ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(loops);
    // Snapping to the total makes the last step land exactly on the end.
    float local = t + TIME_EPSILON >= total ? total : t;
    bool reverse = false;
    if (duration > 0 && loops != 1) {
        float cycle = std::floor(local / duration);
        // At the very end the division points one round too far. With duration 2 and 3 loops, 6 /
        // 2 gives round 3, which would show its start; round 2 leaves local at 2, so progress is
        // 1.
        if (!forever && local >= total) cycle = static_cast<float>(loops - 1);
        local -= cycle * duration;
        // Odd rounds run backwards, so a yoyo tween with 2 loops ends on its start value.
        reverse = yoyo && static_cast<long>(cycle) % 2 == 1;
    }
    float progress = duration > 0 ? std::clamp(local / duration, 0.0f, 1.0f) : 1.0f;
    if (reverse) progress = 1.0f - progress;
    if (apply) apply(Evaluate(ease, progress));
    if (!killed && t + TIME_EPSILON >= total) {
        finished = true;
        if (onComplete) onComplete();
    }
}

void TweenNode::Complete() {
    if (loops < 0) {
        // An endless tween has no end to jump to; it stops where it is.
        killed = true;
        return;
    }
    // Goto also runs begin if the tween never started, so the start value is captured before the
    // end is applied.
    Goto(duration * static_cast<float>(isSequence ? 1 : loops));
}

bool TweenNode::AnyTargetFreed() const {
    for (const auto& t : targets) {
        if (t.expired()) return true;
    }
    for (const auto& item : items) {
        // Looks through nested items as well, so one freed target ends the whole sequence.
        if (item.tween && item.tween->AnyTargetFreed()) return true;
    }
    return false;
}

TweenNode& TweenNode::Root() {
    TweenNode* n = this;
    while (auto p = n->parent.lock()) n = p.get();
    return *n;
}

}  // namespace ruvi
