/*
 * Checks the HUD's time-driven systems: chest countdowns, the daily reward, gold, timed bonuses
 * and experience. StartTimers() builds the HUD once and adds the timers, and Step() then feeds
 * them frame time. The daily reward follows the manual clock instead, which moves only when a test
 * advances it. What a restart would see is read from the in-memory stores, either directly or
 * through a second player state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <ostream>
#include <vector>

#include "hud/chest_system.h"
#include "hud/daily_system.h"
#include "hud/exp_system.h"
#include "hud/gold_system.h"
#include "hud/hud_fixture.h"
#include "hud/hud_timers.h"
#include "state/save_keys.h"

namespace ruvi::test {
namespace {

using namespace std::chrono_literals;

class TimersTest : public HudFixture {
protected:
    // A start of the game: the HUD restores the saved state, then the timers run.
    void StartTimers() {
        // A second call keeps the HUD and adds another set of timers to the same scene; `timers`
        // then points to the newest set.
        if (!hud.menu) Build();
        timers = &BuildTimers(*scene, *state);
    }
    int EventsOf(PlayerEventType type) const {
        return static_cast<int>(std::count_if(state->playerEvents.begin(), state->playerEvents.end(),
                                              [type](const PlayerEventPtr& e) { return e->eventType == type; }));
    }
    PlayerChestPtr HoldChest(float time) {
        auto chest = std::make_shared<PlayerChest>();
        chest->chestConfig = &config->chests[1].chestConfig;
        chest->time = time;
        state->AddChest(chest, false);
        // Saved at once, so the stores know the chest before any timer runs.
        state->SaveChests();
        return chest;
    }
    // The chests a new start would find in the save.
    std::vector<float> SavedChestTimes() {
        // A separate state over the same stores plays the part of the next start and leaves the
        // running state untouched.
        PlayerState restarted(*config, StateServices{&saveStore, &preferences, &settings, &random, &clock});
        restarted.RestoreState();
        std::vector<float> times;
        for (const PlayerChestPtr& c : restarted.playerChests) times.push_back(c->time);
        return times;
    }
    void SaveDailyClaimed(UtcTime checked) {
        // One claimed quest is needed, since the daily does not fall due before the first claim.
        state->questsSolved = state->questsClaimed = 1;
        state->SaveQuests();
        state->dayCheckTime = checked;
        state->SaveDaily();
    }

    GameObject* timers = nullptr;
};

TEST_F(TimersTest, HeldChestsCountDownEachAtItsPaceAndStopAtZero) {
    StartTimers();
    Step();
    const PlayerChestPtr soon = HoldChest(10);
    const PlayerChestPtr later = HoldChest(100);
    // Ten seconds pass: the first chest goes from 10 to 0, the second from 100 to 90.
    Step(100, 0.1f);
    EXPECT_EQ(soon->time, 0);
    EXPECT_NEAR(later->time, 90, 1e-3);
}

TEST_F(TimersTest, ATimeSkipTakesTwoHoursOffEveryChestAndIsSaved) {
    StartTimers();
    Step();
    const PlayerChestPtr small = HoldChest(100);
    const PlayerChestPtr big = HoldChest(9000);
    state->Time();
    EXPECT_EQ(small->time, 0);
    // Two hours are 7200 seconds, so 9000 becomes 1800, while the chest with 100 stops at 0
    // instead of going negative.
    EXPECT_EQ(big->time, 1800);
    EXPECT_EQ(SavedChestTimes(), (std::vector<float>{0, 1800}));
}

TEST_F(TimersTest, AChestCountdownIsTheSameAfterARestart) {
    StartTimers();
    Step();
    const PlayerChestPtr chest = HoldChest(100);
    Step(200, 0.1f);
    ASSERT_NEAR(chest->time, 80, 0.2);
    const std::vector<float> saved = SavedChestTimes();
    ASSERT_EQ(saved.size(), 1u);
    // Saved with the gold state, at most one save interval behind.
    EXPECT_GE(saved[0], chest->time);
    // Time saved earlier is larger than the time left now, so the saved value may exceed the live
    // one by up to one interval, plus a small allowance for frame steps.
    EXPECT_LE(saved[0], chest->time + GoldSystem::SAVE_INTERVAL + 0.2f) << "not the whole opening time again";
}

struct DailyCase {
    const char* name;
    int claimed;
    std::chrono::seconds sinceCheck;  // negative: the saved check lies in the future
    bool due;
};

void PrintTo(const DailyCase& c, std::ostream* os) {
    *os << c.name;
}

class DailyTest : public TimersTest, public ::testing::WithParamInterface<DailyCase> {};

TEST_P(DailyTest, FallsDueAfterADayOfTheClock) {
    const DailyCase& c = GetParam();
    state->questsSolved = state->questsClaimed = c.claimed;
    state->SaveQuests();
    // Subtracting a negative span moves the check forward: the last case puts it 30 days into the
    // future.
    state->dayCheckTime = clock.UtcNow() - std::chrono::duration_cast<std::chrono::microseconds>(c.sinceCheck);
    state->SaveDaily();
    StartTimers();
    Step();
    EXPECT_EQ(state->dailyReward, c.due);
    EXPECT_EQ(EventsOf(PlayerEventType::DAILY), c.due ? 1 : 0);
    if (c.due) {
        EXPECT_EQ(state->dailyDays, 1);
    }
    // Covers the cases where the check time must move to now: a reward fell due, no quest was
    // claimed yet, or the check lay ahead of the clock.
    if (c.due || c.claimed == 0 || c.sinceCheck < 0s) {
        EXPECT_EQ(state->dayCheckTime, clock.UtcNow()) << "the day counts from now";
    }
}

INSTANTIATE_TEST_SUITE_P(Checks, DailyTest,
                         ::testing::Values(DailyCase{"ADayAndASecond", 1, 86401s, true},
                                           DailyCase{"ASecondShortOfADay", 1, 86399s, false},
                                           DailyCase{"BeforeTheFirstClaimTheClockRestarts", 0, 200000s, false},
                                           DailyCase{"ACheckInTheFutureIsClampedToNow", 1, -30 * 86400s, false}),
                         [](const ::testing::TestParamInfo<DailyCase>& param) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the case names are written as single words.
                             return std::string(param.param.name);
                         });

TEST_F(TimersTest, ADailyWaitingUnclaimedIsOnTheStripAgainAtTheNextStart) {
    SaveDailyClaimed(clock.UtcNow() - 86401s);
    StartTimers();
    Step();
    ASSERT_TRUE(state->dailyReward);
    const UtcTime checked = state->dayCheckTime;
    // An hour later the check time must still be the old one: a waiting reward is announced again
    // without starting a new day.
    clock.Advance(3600s);
    StartTimers();  // a second start
    Step();
    EXPECT_EQ(EventsOf(PlayerEventType::DAILY), 2) << "one per start in this scene";
    EXPECT_EQ(state->dayCheckTime, checked);
}

TEST_F(TimersTest, AClockSetBackDoesNotHoldTheDailyOffForever) {
    SaveDailyClaimed(clock.UtcNow() + 30 * 86400s);
    StartTimers();
    Step();
    EXPECT_FALSE(state->dailyReward);
    // The first start moved the check back to the current time, so one day and a second is enough,
    // not the 30 days of the saved date.
    clock.Advance(86401s);
    StartTimers();
    Step();
    EXPECT_TRUE(state->dailyReward) << "a day after the clamped check";
}

// Keeps the values the state announces, so the last one can be compared with the plain damage
// after gold ends.
class DamageRecorder : public IDamageResourceObserver {
public:
    void OnDamageChange(double value) override { values.push_back(value); }
    std::vector<double> values;
};

TEST_F(TimersTest, GoldShowsWhileItRunsAndTheDamageDropsBackWhenItEnds) {
    StartTimers();
    Step();
    DamageRecorder damage;
    state->AddDamageObserver(&damage);
    state->Gold();
    Step();
    EXPECT_EQ(EventsOf(PlayerEventType::GOLD), 1) << "on the first frame";
    // With the frame before, about 119.6 seconds have run and gold is still on; the ten frames
    // below reach 120.6 and must find it over.
    Step(1195, 0.1f);
    EXPECT_TRUE(state->gold);
    Step(10, 0.1f);
    EXPECT_FALSE(state->gold);
    EXPECT_EQ(EventsOf(PlayerEventType::GOLD), 0);
    ASSERT_FALSE(damage.values.empty());
    EXPECT_EQ(damage.values.back(), state->damage) << "the damage without the gold factor";
    // The recorder is a local object, so it is taken off the list before it goes out of scope.
    state->RemoveDamageObserver(&damage);
}

TEST_F(TimersTest, TheTimedBonusesEndWithTheirTimeAndTheirEventsGo) {
    StartTimers();
    Step();
    state->GrantCritBonus(2);
    state->GrantValueBonus(3);
    Step();
    EXPECT_EQ(EventsOf(PlayerEventType::CRIT_BONUS), 1);
    EXPECT_EQ(EventsOf(PlayerEventType::FISH_VALUE_BONUS), 1);
    const float crit = state->bonusCritTime;
    // Enough frames of ten seconds to outlast the bonus: a remaining 65 would give 6 + 2 = 8
    // frames, or 80 seconds.
    Step(static_cast<int>(crit / 10) + 2, 10);
    EXPECT_FALSE(state->isBonusCrit);
    EXPECT_EQ(EventsOf(PlayerEventType::CRIT_BONUS), 0);
    EXPECT_TRUE(state->isBonusValue);
    const float value = state->bonusValueTime;
    Step(static_cast<int>(value / 10) + 2, 10);
    EXPECT_FALSE(state->isBonusValue);
    EXPECT_EQ(EventsOf(PlayerEventType::FISH_VALUE_BONUS), 0);
}

TEST_F(TimersTest, GoldStateIsSavedOnTheFirstFrameAndEveryFiveSeconds) {
    StartTimers();
    state->Gold();
    Step(1, 0.1f);
    EXPECT_NEAR(preferences.GetFloat(save_keys::GOLD_TIME, -1), state->goldTime, 1e-4) << "the first frame saves";
    Step(30, 0.1f);  // 3 s: no save yet
    // The stored time is still that of the first frame, about 3 seconds more than the live one.
    EXPECT_GT(preferences.GetFloat(save_keys::GOLD_TIME, -1), state->goldTime + 2.5f);
    Step(25, 0.1f);  // past 5 s
    // About 5.5 seconds after the first save a second one has happened, so the stored value is
    // roughly half a second behind.
    EXPECT_LT(preferences.GetFloat(save_keys::GOLD_TIME, -1) - state->goldTime, 0.6f);
}

TEST_F(TimersTest, ExperienceComesAMinuteAtATimeAtMostOncePerFrame) {
    StartTimers();
    Step();
    const int before = state->expNext;
    auto* exp = timers->GetComponent<ExpSystem>();
    // Drops what the first frame added, so the sums below start from exactly zero.
    exp->clock.time = 0;
    Step(1, 130);
    EXPECT_EQ(state->expNext, before + 1);
    // 130 seconds hold two full minutes, but one frame pays for one: 130 - 60 leaves 70. The next
    // tiny frame pays for the second.
    EXPECT_NEAR(exp->clock.time, 70, 1e-3);
    Step(1, 0.001f);
    EXPECT_EQ(state->expNext, before + 2);
}

}  // namespace
}  // namespace ruvi::test
