/*
 * Checks the daily reward: which record a day number selects, what claiming it pays, and how the
 * day and the due flag change. A claim needs both the flag and a record to pay from.
 */
#include <gtest/gtest.h>

#include "rules_test.h"

namespace ruvi::test {
namespace {

using DailyTest = RulesTest;

TEST_F(DailyTest, AClaimPaysTheDayOnceAndMovesOn) {
    State().day = 2;  // two items and 30 experience
    State().dailyReward = true;
    const ItemConfig& item = world->config->items[0];
    ASSERT_TRUE(State().ClaimDaily());
    EXPECT_EQ(State().GetItemState(item).count, 2);
    EXPECT_EQ(State().expNext, 30);
    EXPECT_EQ(State().day, 3);
    EXPECT_FALSE(State().dailyReward);
    EXPECT_EQ(File("daily.json").at("day"), 3);
    EXPECT_FALSE(State().ClaimDaily()) << "nothing is due until the daily check makes the next day due";
    EXPECT_EQ(State().GetItemState(item).count, 2);
}

TEST_F(DailyTest, PastTheEndOfTheChainEveryDayPaysTheLastRecord) {
    struct Case {
        int day;
        int pearls;
    };
    // The day is held to the records 0 to 2: 9 gives the last record with no pearls, and -3 gives
    // the first with 5.
    for (const Case c : {Case{0, 5}, Case{1, 10}, Case{2, 0}, Case{9, 0}, Case{-3, 5}}) {
        State().day = c.day;
        ASSERT_NE(State().GetDay(), nullptr);
        EXPECT_EQ(State().GetDay()->pearls, c.pearls) << c.day;
    }
    State().day = 9;
    State().dailyReward = true;
    const int pearls = State().pearlResource;
    ASSERT_TRUE(State().ClaimDaily());
    EXPECT_EQ(State().pearlResource, pearls);
    EXPECT_EQ(State().expNext, 30);
    // Only the choice of record is held to the end of the chain; the stored day itself keeps
    // counting.
    EXPECT_EQ(State().day, 10);
}

TEST_F(DailyTest, WithoutDailyRecordsNothingIsOfferedOrPaid) {
    Rebuild([](GlobalConfig& c) { c.days.clear(); });
    State().dailyReward = true;
    EXPECT_EQ(State().GetDay(), nullptr);
    EXPECT_FALSE(State().ClaimDaily());
    // A refused claim must leave the flag as it was.
    EXPECT_TRUE(State().dailyReward);
}

}  // namespace
}  // namespace ruvi::test
