#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/services/utc_time.h"
#include "rules_test.h"

namespace ruvi::test {
namespace {

using namespace std::chrono_literals;

constexpr UtcTime LEFT = ManualClock::DEFAULT_START;

class AwayTest : public RulesTest {
protected:
    // A player who left at LEFT with an empty fishnet filling 2 a second up to 50 000, and a
    // chest of an hour still to run; the game starts again `later`.
    void LeaveAndReturn(float awayHours, std::chrono::microseconds later) {
        Rebuild([&](GlobalConfig& config) { config.economy.awayHours = awayHours; });
        world->saveStore.Save("away.json", "lastSeen", LEFT);
        State().netIncome = 2;
        State().netMax = 50000;
        State().netValue = 0;
        auto chest = std::make_shared<PlayerChest>();
        chest->chestConfig = &world->config->chests[1].chestConfig;
        chest->time = 3600;
        State().AddChest(chest, false);
        world->clock.Set(LEFT + later);
        State().ComeBack();
    }
    UtcTime SavedSeen() { return world->saveStore.Load("away.json", "lastSeen", ZERO_DATE); }
};

struct AwayCase {
    const char* name;
    float awayHours;
    std::chrono::microseconds later;
    double seconds;      // reported away
    double netValue;
    float chestTime;
    int chestsReady;
};

TEST_F(AwayTest, TheFishnetFillsCappedAndChestsCountDownInFullWhileClosed) {
    const AwayCase cases[] = {
        {"the original rule: nothing while closed", 0, 8h, 0, 0, 3600, 0},
        {"half an hour", 8, 30min, 1800, 3600, 1800, 0},
        {"the fishnet's cap of hours", 2, 5h, 5 * 3600.0, 2 * 2 * 3600.0, 0, 1},
        {"the fishnet's own capacity", 8, 8h, 8 * 3600.0, 50000, 0, 1},
        {"a clock set back finds no time away", 8, -3h, 0, 0, 3600, 0},
    };
    for (const AwayCase& c : cases) {
        SCOPED_TRACE(c.name);
        LeaveAndReturn(c.awayHours, c.later);
        EXPECT_DOUBLE_EQ(State().away.seconds, c.seconds);
        EXPECT_DOUBLE_EQ(State().netValue, c.netValue);
        EXPECT_DOUBLE_EQ(State().away.netGathered, c.netValue);
        ASSERT_EQ(State().playerChests.size(), 1u);
        EXPECT_FLOAT_EQ(State().playerChests[0]->time, c.chestTime);
        EXPECT_EQ(State().away.chestsReady, c.chestsReady);
    }
}

TEST_F(AwayTest, TimeAlreadyPaidIsNotPaidAgain) {
    // Back after 8 hours, then the clock is set back 3 hours and the game started again.
    LeaveAndReturn(8, 8h);
    EXPECT_EQ(SavedSeen(), LEFT + 8h);
    const nlohmann::json seen = File("away.json");
    const auto startAt = [&](std::chrono::microseconds later) {
        Rebuild([](GlobalConfig& config) { config.economy.awayHours = 8; });
        world->saveStore.SetFileJson("away.json", seen);
        world->clock.Set(LEFT + later);
        State().ComeBack();
    };
    startAt(5h);
    EXPECT_DOUBLE_EQ(State().away.seconds, 0);
    EXPECT_EQ(SavedSeen(), LEFT + 8h);  // the later time stays
    // Once the clock passes the time seen, only what lies beyond it counts.
    startAt(9h);
    EXPECT_DOUBLE_EQ(State().away.seconds, 3600);
}

TEST_F(AwayTest, ASecondRestoreInOneRunFindsNoAbsence) {
    LeaveAndReturn(8, 8h);
    world->clock.Advance(10min);
    State().away = AwayReport{};
    State().netValue = 0;
    State().ComeBack();
    EXPECT_DOUBLE_EQ(State().away.seconds, 0);
    EXPECT_DOUBLE_EQ(State().netValue, 0);
    EXPECT_EQ(SavedSeen(), LEFT + 8h + 10min);
}

TEST_F(AwayTest, AMinuteOfPlayNotesTheTimeSeen) {
    world->clock.Set(LEFT + 2h);
    State().RewardExp(1);
    EXPECT_EQ(SavedSeen(), LEFT + 2h);
    world->clock.Set(LEFT);  // set back: the later time is kept
    State().RewardExp(1);
    EXPECT_EQ(SavedSeen(), LEFT + 2h);
}

}  // namespace
}  // namespace ruvi::test
