/*
 * Checks the timed bonuses, the social and rating flags and the choice of tutorial step. Each test
 * calls the rules on State() and then compares up to three things: the state's fields, the log of
 * notifications and what reached the save store. Where the order of saving and telling matters,
 * the recorder's onCall hook reads the store in the middle of the notification.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules_test.h"

namespace ruvi::test {
namespace {

using BonusesTest = RulesTest;

TEST_F(BonusesTest, GoldModeRunsItsFullTimeAndTellsTheNewDamage) {
    // Gold multiplies this base damage: 2 * 5 gives the 10 told below, and 2 * 7 the 14 once the
    // setting is changed.
    State().damage = 2;
    State().Gold();
    EXPECT_TRUE(State().gold);
    EXPECT_FLOAT_EQ(State().goldTime, 120);
    EXPECT_EQ(log, (Log{"damage 10"}));

    State().goldTime -= 30;  // bought again while it runs: restarts, never adds up
    State().Gold();
    // Adding up would give 90 + 120 = 210.
    EXPECT_FLOAT_EQ(State().goldTime, 120);

    // The setting is in minutes and goldTime in seconds, so 0.5 becomes 30. Both settings are read
    // when Gold is called, not when the world is built.
    world->settings.Set("gold_time_minutes", 0.5);
    world->settings.Set("gold_damage", 7);
    log.clear();
    State().Gold();
    EXPECT_FLOAT_EQ(State().goldTime, 30);
    EXPECT_EQ(log, (Log{"damage 14"}));
    EXPECT_TRUE(world->saveStore.Files().empty());  // the gold timer saves it
}

TEST_F(BonusesTest, TimeSkipSpinAndTheyChangeNothingElse) {
    State().Time();
    State().Spin();
    EXPECT_EQ(log, (Log{"time 7200", "spin"}));
    EXPECT_EQ(world->saveStore.SetCount(), 0);
}

TEST_F(BonusesTest, ConnectingTheSocialAccountTellsThenSaves) {
    nlohmann::json savedAtCall;
    // The file is still missing during the call, so the value stays null. An untouched json is
    // null too, so it is the log check that proves the hook ran.
    recorder->onCall = [&](const std::string&) { savedAtCall = File("facebook.json"); };
    State().ConnectFacebook();
    EXPECT_EQ(log, (Log{"facebook"}));
    EXPECT_TRUE(savedAtCall.is_null());
    EXPECT_TRUE(world->saveStore.Load("facebook.json", "isFacebookConnected", false));
}

TEST_F(BonusesTest, RatingSavesThenTellsEveryTime) {
    std::vector<bool> savedAtCall;
    recorder->onCall = [&](const std::string&) {
        // The default is false, so a true here can only come from a save made before the
        // notification.
        savedAtCall.push_back(world->saveStore.Load("rate.json", "isRate", false));
    };
    State().Rate();
    const int setsAfterFirst = world->saveStore.SetCount();
    State().Rate();
    EXPECT_EQ(log, (Log{"rate", "rate"}));
    EXPECT_EQ(savedAtCall, (std::vector<bool>{true, true}));
    // The second call writes again although the flag was already set.
    EXPECT_GT(world->saveStore.SetCount(), setsAfterFirst);
    EXPECT_TRUE(State().isRate);
}

struct TutorialCase {
    const char* name;
    TutorialState flags;
    size_t index;
};

TutorialState Flags(bool fish, bool chest, bool upgrade, bool boss, bool team, bool items, bool task) {
    TutorialState t;
    t.Fish = fish;
    t.Chest = chest;
    t.Upgrade = upgrade;
    t.Boss = boss;
    t.Team = team;
    t.Items = items;
    t.Task = task;
    return t;
}

// The first four flags are walked in order and the first one missing gives index 0 to 3, or 4 when
// all are set. Team, items and task override that walk whatever the earlier flags say, the later
// one winning: 6, 7, then 8.
TEST_F(BonusesTest, TheTutorialStepFollowsTheFirstMissingFlag) {
    const TutorialCase cases[] = {
        {"nothing shown", Flags(false, false, false, false, false, false, false), 0},
        {"fish shown", Flags(true, false, false, false, false, false, false), 1},
        {"fish and chest", Flags(true, true, false, false, false, false, false), 2},
        {"up to upgrade", Flags(true, true, true, false, false, false, false), 3},
        {"the four first", Flags(true, true, true, true, false, false, false), 4},
        {"team wins over missing steps", Flags(false, false, false, false, true, false, false), 6},
        {"items over team", Flags(true, false, true, false, true, true, false), 7},
        {"task over all", Flags(false, true, false, true, true, true, true), 8},
    };
    for (const TutorialCase& c : cases) {
        SCOPED_TRACE(c.name);
        State().tutorial = c.flags;
        // Addresses are compared, so the step has to be the config's own entry and not an equal
        // copy.
        EXPECT_EQ(&State().GetTutorial(), &world->config->tutorials[c.index]);
    }
}

struct GrantCase {
    const char* name;
    bool running;
    int currentMult;
    int granted;
    int expectedMult;
};

TEST_F(BonusesTest, WheelBonusesRefreshTheirTimeAndKeepTheLargerRunningMultiplier) {
    const GrantCase cases[] = {
        {"off: any multiplier is taken", false, 5, 2, 2},
        {"running: a smaller one is ignored", true, 3, 2, 3},
        {"running: a larger one is taken", true, 2, 3, 3},
    };
    for (const GrantCase& c : cases) {
        SCOPED_TRACE(c.name);
        // With the bonus off, currentMult is a leftover of an ended one: the stale 5 gives way to
        // a granted 2.
        State().isBonusCrit = c.running;
        State().bonusCritMult = c.currentMult;
        // A remainder that must be replaced, not added to: the result is 900, not 912, even when
        // the granted multiplier is ignored.
        State().bonusCritTime = 12;
        State().GrantCritBonus(c.granted);
        EXPECT_TRUE(State().isBonusCrit);
        EXPECT_EQ(State().bonusCritMult, c.expectedMult);
        EXPECT_FLOAT_EQ(State().bonusCritTime, 900);

        State().isBonusValue = c.running;
        State().bonusValueMult = c.currentMult;
        State().bonusValueTime = 12;
        State().GrantValueBonus(c.granted);
        EXPECT_TRUE(State().isBonusValue);
        EXPECT_EQ(State().bonusValueMult, c.expectedMult);
        EXPECT_FLOAT_EQ(State().bonusValueTime, 7200);
    }
    world->settings.Set("bonus_crit_time", 60);
    world->settings.Set("bonus_value_time", 90);
    // Both bonuses still run at x3 from the last row, so this grant of 1 matters only for the time
    // it sets.
    State().GrantCritBonus(1);
    State().GrantValueBonus(1);
    EXPECT_FLOAT_EQ(State().bonusCritTime, 60);
    EXPECT_FLOAT_EQ(State().bonusValueTime, 90);
    // Neither the log nor the store was reset, so these two checks cover the grants in the loop as
    // well.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(world->saveStore.SetCount(), 0);
}

}  // namespace
}  // namespace ruvi::test
