#pragma once

#include "platform/services/clock.h"

namespace ruvi {

// The machine's real UTC time, floored to the microsecond.
class SystemClock final : public IClock {
public:
    UtcTime UtcNow() const override;
};

// One shared instance for whoever needs the real time without owning a clock.
const SystemClock& SharedSystemClock();

}  // namespace ruvi
