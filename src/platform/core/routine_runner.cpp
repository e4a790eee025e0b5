/*
 * Keeps coroutine handles in a vector and resumes them by index once their wait has run out. Start
 * and Tick both go through Resume, and both raise ticking_ while routine code may run. Stopping
 * marks an entry; Sweep destroys the marked coroutines once ticking_ is back to zero, so a body
 * can stop itself or others in the middle of a pass.
 */
#include "platform/core/routine_runner.h"

#include <algorithm>

namespace ruvi {

namespace {
// Float sums of frame times fall a hair short of round seconds; this keeps 180 frames of 1/60 s
// equal to 3 s.
constexpr float TIME_EPSILON = 1e-5f;
}  // namespace

RoutineRunner::~RoutineRunner() {
    for (auto& e : entries_) e.handle.destroy();
}

RoutineId RoutineRunner::Start(Routine routine, const void* owner, std::weak_ptr<const void> ownerToken,
                               std::int64_t frame) {
    Entry entry;
    entry.id = nextId_++;
    entry.handle = routine.Release();
    entry.owner = owner;
    entry.ownerToken = std::move(ownerToken);
    entry.hasOwner = owner != nullptr;
    entries_.push_back(std::move(entry));
    const RoutineId id = entries_.back().id;
    // Raised here as well as in Tick, so a body that stops itself before its first wait is not
    // destroyed while it runs.
    ++ticking_;
    Resume(entries_.size() - 1, frame);
    --ticking_;
    Sweep();
    return id;
}

void RoutineRunner::Resume(std::size_t index, std::int64_t frame) {
    Routine::Handle h = entries_[index].handle;
    auto& promise = h.promise();
    // The old waits are cleared before the body runs, so what they hold afterwards was set during
    // this run.
    promise.waitSeconds = 0;
    promise.waitFrames = 0;
    h.resume();
    // The body may have started routines; entries_ may have moved.
    Entry& e = entries_[index];
    e.suspendedFrame = frame;
    if (h.done()) e.stopped = true;
}

void RoutineRunner::Stop(RoutineId id) {
    for (auto& e : entries_) {
        if (e.id == id) e.stopped = true;
    }
    Sweep();
}

void RoutineRunner::StopAll(const void* owner) {
    for (auto& e : entries_) {
        if (e.owner == owner) e.stopped = true;
    }
    Sweep();
}

void RoutineRunner::Tick(float dt, std::int64_t frame) {
    ++ticking_;
    // Routines started during the pass land past count, so this pass does not visit them.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.stopped) continue;
        if (e.hasOwner && e.ownerToken.expired()) {
            e.stopped = true;
            continue;
        }
        // A routine suspended in this frame waits for a later one. With waitFrames 1 set in frame
        // 10, the tick of frame 10 skips it; the tick of frame 11 counts down to 0 and resumes it.
        if (e.suspendedFrame >= frame) continue;
        auto& promise = e.handle.promise();
        if (promise.waitUntil) {
            if (!promise.waitUntil()) continue;
            promise.waitUntil = nullptr;
        } else if (promise.waitFrames > 0) {
            if (--promise.waitFrames > 0) continue;
        } else if (promise.waitSeconds > 0) {
            promise.waitSeconds -= dt;
            if (promise.waitSeconds > TIME_EPSILON) continue;
        }
        Resume(i, frame);
    }
    --ticking_;
    Sweep();
}

void RoutineRunner::Sweep() {
    // A routine that stops itself is still on the stack; it is freed once the tick is over.
    if (ticking_ > 0) return;
    auto dead = std::stable_partition(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; });
    for (auto it = dead; it != entries_.end(); ++it) it->handle.destroy();
    entries_.erase(dead, entries_.end());
}

std::size_t RoutineRunner::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

}  // namespace ruvi
