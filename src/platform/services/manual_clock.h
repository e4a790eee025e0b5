#pragma once

#include "platform/services/clock.h"

namespace ruvi {

// A clock that moves only when told to: tests and reproducible headless runs.
class ManualClock final : public IClock {
public:
    // 2020-01-01T00:00:00Z: an ordinary date, so tests need not pick one.
    static constexpr UtcTime DEFAULT_START{std::chrono::sys_days{std::chrono::year{2020} / 1 / 1}};

    explicit ManualClock(UtcTime start = DEFAULT_START) : now_(start) {}

    UtcTime UtcNow() const override { return now_; }
    void Set(UtcTime time) { now_ = time; }
    void Advance(std::chrono::microseconds by) { now_ += by; }

private:
    UtcTime now_;
};

}  // namespace ruvi
