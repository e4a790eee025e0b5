#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/routine.h"

namespace ruvi {

// Owns the running routines and resumes each when its wait is over. A routine may belong to an
// owner (a component's life token): it is dropped when the owner is freed or stopped with it.
class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    // Runs the routine at once until its first wait; `frame` is the current frame number.
    RoutineId Start(Routine routine, const void* owner, std::weak_ptr<const void> ownerToken, std::int64_t frame);
    void Stop(RoutineId id);
    void StopAll(const void* owner);
    // Advances every routine by one frame of `dt` game seconds.
    void Tick(float dt, std::int64_t frame);
    std::size_t Count() const;

private:
    struct Entry {
        RoutineId id = 0;
        Routine::Handle handle;
        const void* owner = nullptr;
        std::weak_ptr<const void> ownerToken;
        bool hasOwner = false;
        bool stopped = false;
        std::int64_t suspendedFrame = 0;
    };
    void Resume(std::size_t index, std::int64_t frame);
    void Sweep();

    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    int ticking_ = 0;
};

}  // namespace ruvi
