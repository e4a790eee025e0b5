/*
 * Checks that ManualClock stands still until Advance or Set moves it, and that SystemClock reads
 * between two readings of the system's own clock.
 */
#include <gtest/gtest.h>

#include "platform/services/manual_clock.h"
#include "platform/services/system_clock.h"
#include "platform/services/utc_time.h"

namespace ruvi {
namespace {

using namespace std::chrono;

TEST(ManualClock, MovesOnlyWhenTold) {
    ManualClock clock;
    EXPECT_EQ(FormatUtcTime(clock.UtcNow()), "2020-01-01T00:00:00.000000Z");
    // 25 hours cross midnight, so both the date and the hour must change.
    clock.Advance(hours{25} + microseconds{7});
    EXPECT_EQ(FormatUtcTime(clock.UtcNow()), "2020-01-02T01:00:00.000007Z");
    clock.Set(ZERO_DATE);
    EXPECT_EQ(clock.UtcNow(), ZERO_DATE);
    clock.Advance(-seconds{1});
    EXPECT_EQ(clock.UtcNow(), ZERO_DATE - seconds{1});
}

TEST(SystemClock, IsTheRealUtcTime) {
    // Cut to whole microseconds, or a reading cut the same way could fall below it.
    const auto before = floor<microseconds>(system_clock::now());
    const UtcTime now = SystemClock{}.UtcNow();
    const auto after = system_clock::now();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

}  // namespace
}  // namespace ruvi
