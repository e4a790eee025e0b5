/*
 * Tests the row of wave badges and the boss view by changing the player state and reading
 * positions, sizes, alphas and labels. The row has four badges: previous, current, next and a
 * spare. Catching enough fish completes a wave, which turns the row by one place and slides the
 * badges, so tests step some frames before they check where each has come to rest. On the boss
 * wave a countdown with a two-part bar takes over, and its length comes from the boss_time
 * setting, which is put in before StartAtWave.
 */
#include <gtest/gtest.h>

#include <vector>

#include "hud/hud_fixture.h"
#include "hud/wave_item.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/ads_analytics_manager.h"
#include "services/analytics.h"

namespace ruvi::test {

namespace {

float Alpha(const Handle<WaveItem>& badge) {
    return badge->GetComponent<CanvasGroup>()->alpha;
}
std::string Number(const Handle<WaveItem>& badge) {
    return badge->waveNumber->GetText();
}
Vec2 Slot(const Handle<WaveItem>& badge) {
    return badge->GetComponent<RectTransform>()->AnchoredPosition();
}
float Scale(const Handle<WaveItem>& badge) {
    return badge->GetTransform().LocalScale().x;
}
bool Shown(const Handle<GameObject>& object) {
    return object->ActiveSelf();
}

// Keeps every Level report.
class LevelReports final : public IAnalytics {
public:
    std::vector<std::pair<int, int>> reports;
    void Level(int wave, int num) override { reports.emplace_back(wave, num); }
};

class WavePanelTest : public HudFixture {
protected:
    // Level 0 of the shipped content: three waves of fish 0, then the boss wave.
    static constexpr int WAVES = 4;

    void StartAtWave(int wave) {
        // The tests treat WAVES - 1 as the boss wave. Content with another number of waves fails
        // here and not in some later check.
        ASSERT_EQ(config->levels[0].waves.size(), static_cast<size_t>(WAVES));
        state->waveNumber = wave;
        // Saved before Build, because the HUD restores the saved state at its start.
        SaveForStart();
        scene->CreateObject("Ads", nullptr, [&](GameObject& object) {
            object.AddComponent<AdsAnalyticsManager>().analytics = {&analytics};
        });
        Build();
        Step();
    }
    // Catches `count` fish of the current wave's goal kind.
    int Goal(int wave) const { return config->levels[0].waves[static_cast<size_t>(wave)].goalCount; }

    void Catch(int count) {
        for (int i = 0; i < count; ++i) {
            // Looked up again for each fish, since the catch before it may have completed the wave
            // and moved on to the next.
            const WaveConfig& wave = state->GetWave();
            TestFish& fish = AddFish(wave.GetGoalFish(*config).fishConfig, {0, -3, 0});
            // Enough damage for one hit to catch the fish.
            state->damage = 1e9;
            state->HitFish(fish);
        }
    }
    // Taken from the content, so a new icon there does not break the tests.
    std::string WaveIcon(int wave) const {
        return config->levels[0].waves[static_cast<size_t>(wave)].GetGoalFish(*config).fishConfig.waveIcon;
    }
    std::string TimerText() { return Panel().bossProgressTimerLabel->GetText(); }

    LevelReports analytics;
};

TEST_F(WavePanelTest, TheFirstWaveHidesThePreviousBadge) {
    StartAtWave(0);
    WavePanel& panel = Panel();
    // Nothing comes before the first wave, so the badge keeps its slot at -150 but is transparent.
    // The spare waits unseen at 300.
    EXPECT_EQ(Alpha(panel.waves[0]), 0);
    EXPECT_EQ(Number(panel.waves[1]), "1");
    EXPECT_EQ(panel.waves[1]->fishIcon->sprite, WaveIcon(0));
    EXPECT_EQ(Number(panel.waves[2]), "2");
    EXPECT_EQ(Alpha(panel.waves[2]), 1);
    EXPECT_EQ(Alpha(panel.waves[3]), 0);
    EXPECT_EQ(Slot(panel.waves[0]), (Vec2{-150, 0}));
    EXPECT_EQ(Slot(panel.waves[2]), (Vec2{150, 0}));
    EXPECT_EQ(Slot(panel.waves[3]), (Vec2{300, 0}));
    EXPECT_FLOAT_EQ(Scale(panel.waves[1]), 1);
    for (size_t i : {0u, 2u, 3u}) EXPECT_FLOAT_EQ(Scale(panel.waves[i]), 0.7f) << i;
}

TEST_F(WavePanelTest, AMiddleWaveShowsBothNeighboursAndTheLastHidesTheNext) {
    StartAtWave(1);
    EXPECT_EQ(Number(Panel().waves[0]), "1");
    EXPECT_EQ(Panel().waves[0]->fishIcon->sprite, WaveIcon(0));
    EXPECT_EQ(Number(Panel().waves[1]), "2");
    EXPECT_EQ(Number(Panel().waves[2]), "3");
    EXPECT_EQ(Alpha(Panel().waves[2]), 1);

    // Init sets the row up in place without a slide, so no frames are needed before the checks.
    // The state is moved along with it so that both name the same wave.
    state->waveNumber = WAVES - 1;
    Panel().Init(WAVES - 1);
    EXPECT_EQ(Number(Panel().waves[1]), "4");
    EXPECT_EQ(Alpha(Panel().waves[2]), 0);
}

TEST_F(WavePanelTest, ACompletedWaveSlidesTheRowLeftAndReportsTheLevel) {
    StartAtWave(0);
    // A copy of the handles, while `after` refers to the live row.
    const auto before = Panel().waves;
    Catch(Goal(0));
    ASSERT_EQ(state->waveNumber, 1);
    const auto& after = Panel().waves;
    // The same four badges are reused: each moves down one index, and the old previous one goes to
    // the end as the spare.
    EXPECT_EQ(after[0], before[1]);
    EXPECT_EQ(after[1], before[2]);
    EXPECT_EQ(after[2], before[3]);
    EXPECT_EQ(after[3], before[0]);
    EXPECT_EQ(analytics.reports, (std::vector<std::pair<int, int>>{{1, 0}}));

    // 0.7 s, long enough for the slide to finish.
    Step(7);
    // Every badge goes 150 to the left. The old previous one therefore rests at -300, not at 300
    // where the spare began.
    const float slots[] = {-150, 0, 150, -300};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(Slot(after[i]).x, slots[i], 1e-3f) << i;
        EXPECT_NEAR(Scale(after[i]), i == 1 ? 1.0f : 0.7f, 1e-3f) << i;
    }
    EXPECT_NEAR(Alpha(after[3]), 0, 1e-3f) << "the old previous badge is the new spare";
    EXPECT_NEAR(Alpha(after[2]), 1, 1e-3f) << "the spare came in as the next wave";
    EXPECT_EQ(Number(after[2]), "3");
    // The counter starts again, with the goal of the new wave.
    EXPECT_EQ(Panel().goal->GetText(), "0/" + std::to_string(Goal(1)));
}

TEST_F(WavePanelTest, TwoWavesInQuickSuccessionLeaveEveryBadgeInItsSlotAndTheNextOneShown) {
    StartAtWave(0);
    Catch(Goal(0));
    Step(1);  // a tenth of a second into the slide
    // The second slide begins while badges are between slots, yet they have to end exactly in them
    // and not 150 from wherever they were.
    Catch(Goal(1));
    ASSERT_EQ(state->waveNumber, 2);
    Step(10);
    const auto& row = Panel().waves;
    const float slots[] = {-150, 0, 150, -300};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(Slot(row[i]).x, slots[i], 1e-3f) << i;
        EXPECT_NEAR(Scale(row[i]), i == 1 ? 1.0f : 0.7f, 1e-3f) << i;
    }
    // This is the badge that was previous at the start. The first slide was fading it out when the
    // second made it the next wave, so a fade left running would hide it.
    EXPECT_NEAR(Alpha(row[2]), 1, 1e-3f) << "the next wave's badge is visible";
    EXPECT_EQ(Number(row[2]), "4");
    EXPECT_NEAR(Alpha(row[3]), 0, 1e-3f);
}

TEST_F(WavePanelTest, MovingIntoTheLastWaveLeavesTheSpareHiddenAndShowsTheBoss) {
    StartAtWave(WAVES - 2);
    Catch(state->GetWave().goalCount);
    ASSERT_EQ(state->waveNumber, WAVES - 1);
    Step(7);
    // There is no wave after the last, so the badge that moves into the next slot stays
    // transparent.
    EXPECT_NEAR(Alpha(Panel().waves[2]), 0, 1e-3f);
    EXPECT_TRUE(Panel().isBoss);
    EXPECT_TRUE(Shown(Panel().bossWave));
    // The boss view takes the place of the current badge and of the goal counter.
    EXPECT_FALSE(Panel().waves[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Panel().goal->GetGameObject().ActiveSelf());
}

TEST_F(WavePanelTest, MoveOnPastTheLastWaveDoesNothing) {
    StartAtWave(WAVES - 1);
    const auto before = Panel().waves;
    // Positions are copied beforehand, because the handles would only give the current ones.
    std::vector<Vec2> slots;
    for (const auto& badge : before) slots.push_back(Slot(badge));
    // One past the last index, so there is no wave to move to.
    state->waveNumber = WAVES;
    Panel().MoveOn();
    Step(7);
    EXPECT_EQ(Panel().waves, before);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Slot(before[i]), slots[i]) << i;
}

TEST_F(WavePanelTest, TheGoalCounterShowsCaughtOverNeeded) {
    StartAtWave(0);
    const std::string needed = std::to_string(config->levels[0].waves[0].goalCount);
    EXPECT_EQ(Panel().goal->GetText(), "0/" + needed);
    // Three has to stay below the goal, as reaching it would start the next wave and its counter
    // at 0.
    Catch(3);
    EXPECT_EQ(Panel().goal->GetText(), "3/" + needed);
}

struct BossTimeCase {
    float bossTime;
    const char* afterTwoFrames;
};

class BossTimerTextTest : public WavePanelTest, public ::testing::WithParamInterface<BossTimeCase> {};

// Below a minute the countdown reads 00:ss; from a minute on it reads minutes and seconds.
TEST_P(BossTimerTextTest, TheCountdownReadsTheWholeSecondsLeft) {
    // Set before the start, where the state takes its boss time from the settings. The assertion
    // below makes sure that it arrived.
    settings.Set("boss_time", GetParam().bossTime);
    StartAtWave(WAVES - 1);
    ASSERT_FLOAT_EQ(state->bossTime, GetParam().bossTime);
    Step();
    EXPECT_EQ(TimerText(), GetParam().afterTwoFrames);
}

// Two frames take at most 0.2 s and the fraction is cut off: 30 becomes 29.8 and reads 00:29,
// while 65.5 becomes 65.3 and reads 01:05.
INSTANTIATE_TEST_SUITE_P(Times, BossTimerTextTest,
                         ::testing::Values(BossTimeCase{30, "00:29"}, BossTimeCase{5.25f, "00:05"},
                                           BossTimeCase{90, "01:29"}, BossTimeCase{65.5f, "01:05"}));

TEST_F(WavePanelTest, TheBossBarEmptiesAndTheGoneNoticeAndRestartShowAtZero) {
    settings.Set("boss_time", 30);
    StartAtWave(WAVES - 1);
    EXPECT_TRUE(Shown(Panel().bossTimer));
    EXPECT_TRUE(Shown(Panel().bossProgress));
    EXPECT_FALSE(Shown(Panel().bossGone));
    EXPECT_FALSE(Shown(Panel().bossRestart));
    EXPECT_FLOAT_EQ(Panel().bossProgressFill1->fillAmount, 1);
    float last = 1;
    while (state->bossCurrentTime > 0) {
        Step();
        const float fill = Panel().bossProgressFill1->fillAmount;
        // The bar may stand still for a frame but never grow, and the second fill is what the
        // first leaves of the whole.
        ASSERT_LE(fill, last);
        ASSERT_NEAR(Panel().bossProgressFill2->fillAmount, 1 - fill, 1e-6f);
        last = fill;
        // Ends the loop with a failure if the 30 s countdown never gets to zero.
        ASSERT_LT(scene->Time().time, 31);
    }
    // A frame of 0.1 s is about 0.003 of a 30 s bar, so this allows for roughly three frames.
    EXPECT_LT(last, 0.01f);
    EXPECT_FALSE(Shown(Panel().bossTimer));
    EXPECT_FALSE(Shown(Panel().bossProgress));
    EXPECT_TRUE(Shown(Panel().bossGone));
    EXPECT_TRUE(Shown(Panel().bossRestart));
    // A key without a text would be shown as the key itself.
    EXPECT_NE(Panel().bossGone->GetComponent<Text>()->GetText(), "bossGone") << "localized";

    // Set by hand so that the click has something to clear.
    state->isBossSpawned = true;
    Panel().bossRestart->GetComponent<Button>()->Click();
    EXPECT_FLOAT_EQ(state->bossCurrentTime, state->bossTime);
    EXPECT_FALSE(state->isBossSpawned) << "the spawner brings a new boss";
    EXPECT_TRUE(Shown(Panel().bossTimer));
    EXPECT_TRUE(Shown(Panel().bossProgress));
    EXPECT_FALSE(Shown(Panel().bossGone));
    EXPECT_FALSE(Shown(Panel().bossRestart));
    Step(2);
    // Counted from the full 30 s again: 29.8 reads 00:29.
    EXPECT_EQ(TimerText(), "00:29");
}

TEST_F(WavePanelTest, CatchingTheBossFreezesTheCountdown) {
    StartAtWave(WAVES - 1);
    Step(50);
    // On this wave the goal is the boss, so one catch completes the level.
    Catch(1);
    ASSERT_TRUE(state->isLevelComplete);
    const std::string frozenText = TimerText();
    const float frozenTime = state->bossCurrentTime;
    // Three more seconds, enough to change the text if the countdown were still running.
    Step(30);
    EXPECT_EQ(TimerText(), frozenText);
    EXPECT_FLOAT_EQ(state->bossCurrentTime, frozenTime);
    // With the boss caught, the ordinary badge comes back in place of the boss view.
    EXPECT_TRUE(Panel().waves[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Shown(Panel().bossWave));
}

}  // namespace

}  // namespace ruvi::test
