#pragma once

#include <chrono>

namespace ruvi {

// A moment in UTC with microsecond resolution. The zero date (year 1, January 1, 00:00) is a
// valid value: saves use it as "never".
using UtcTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

// Year 1, January 1, 00:00 UTC.
inline constexpr UtcTime ZERO_DATE{std::chrono::sys_days{std::chrono::year{1} / 1 / 1}};

// Where the game learns the current UTC time; tests hand in a clock they move by hand.
class IClock {
public:
    virtual ~IClock() = default;
    virtual UtcTime UtcNow() const = 0;
};

}  // namespace ruvi
