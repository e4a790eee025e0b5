/*
 * Holds one-shot calls in a list and runs the due ones from Tick. An empty call marks an entry as
 * finished: Cancel only empties it, and the next Tick erases it.
 */
#include "platform/core/delayed_calls.h"

#include <algorithm>
#include <utility>

namespace ruvi {

namespace {
// Absorbs float rounding from repeated subtraction, which could delay a call by a frame.
constexpr float TIME_EPSILON = 1e-5f;
}  // namespace

DelayedCallId DelayedCalls::After(float seconds, std::function<void()> call, std::weak_ptr<const void> owner,
                                  std::int64_t frame) {
    Entry e;
    e.id = nextId_++;
    e.remaining = seconds;
    // An empty weak_ptr also reads as expired, so Tick needs this flag to tell "no owner" from
    // "owner freed".
    e.hasOwner = !owner.expired();
    e.owner = std::move(owner);
    e.madeInFrame = frame;
    e.call = std::move(call);
    entries_.push_back(std::move(e));
    return entries_.back().id;
}

DelayedCallId DelayedCalls::NextFrame(std::function<void()> call, std::int64_t frame) {
    Entry e;
    e.id = nextId_++;
    e.ignoresPause = true;
    e.madeInFrame = frame;
    e.call = std::move(call);
    entries_.push_back(std::move(e));
    return entries_.back().id;
}

void DelayedCalls::Cancel(DelayedCallId id) {
    for (auto& e : entries_) {
        if (e.id == id) e.call = nullptr;
    }
}

void DelayedCalls::Tick(float dt, std::int64_t frame) {
    // Calls may add calls; those wait for a later frame, so walk what is here now.
    std::vector<std::function<void()>> due;
    for (auto& e : entries_) {
        if (!e.call || e.madeInFrame >= frame) continue;
        if (e.hasOwner && e.owner.expired()) {
            e.call = nullptr;
            continue;
        }
        if (!e.ignoresPause) {
            e.remaining -= dt;
            if (e.remaining > TIME_EPSILON) continue;
        }
        due.push_back(std::move(e.call));
        e.call = nullptr;
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.call; });
    // Run last and from a local list, so calls can add or cancel entries without disturbing the
    // walk.
    for (auto& call : due) call();
}

}  // namespace ruvi
