/*
 * Reads the system clock floored to whole microseconds, and shares one clock object built on first
 * use.
 */
#include "platform/services/system_clock.h"

namespace ruvi {

UtcTime SystemClock::UtcNow() const {
    return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

const SystemClock& SharedSystemClock() {
    static const SystemClock CLOCK;
    return CLOCK;
}

}  // namespace ruvi
