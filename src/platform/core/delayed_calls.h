#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ruvi {

using DelayedCallId = std::uint64_t;

// Calls that run once after a delay of game time, or on the next frame whatever the pause.
// A call with an owner token is dropped when its owner is freed. Like a routine's wait, a delay
// starts counting with the frame after the one it was made in.
class DelayedCalls {
public:
    DelayedCallId After(float seconds, std::function<void()> call, std::weak_ptr<const void> owner, std::int64_t frame);
    // Runs in the next frame's timer pass, even while the game is paused.
    DelayedCallId NextFrame(std::function<void()> call, std::int64_t frame);
    void Cancel(DelayedCallId id);
    // Runs what is due: `dt` is game time (0 while paused).
    void Tick(float dt, std::int64_t frame);
    std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        DelayedCallId id = 0;
        float remaining = 0;
        bool ignoresPause = false;
        bool hasOwner = false;
        std::weak_ptr<const void> owner;
        std::int64_t madeInFrame = 0;
        std::function<void()> call;
    };
    std::vector<Entry> entries_;
    DelayedCallId nextId_ = 1;
};

}  // namespace ruvi
