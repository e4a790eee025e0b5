/*
 * Checks that the main HUD shows what the player state says: counters, gated buttons, marks, the
 * fish health bar, reward texts, effects, sounds and ad requests. State that a start should
 * restore is set and saved before Build(), and the first Step() starts the components. After that
 * the tests change the state, either through its own methods or by setting fields and notifying
 * the observers by hand, and read the widgets back. Animations and timers move by stepped frames,
 * so the step counts are the timeline.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "hud/hud_fixture.h"
#include "localization/localization.h"
#include "platform/audio/recording_audio_output.h"
#include "platform/audio/sound_service.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scene/effect_spawner.h"
#include "services/ads_analytics_manager.h"
#include "services/base_ad.h"
#include "state/util.h"

namespace ruvi::test {

namespace {

using GameMenuTest = HudFixture;

std::string TextOf(const Handle<Text>& label) {
    return label->GetText();
}
bool Shown(const Handle<GameObject>& object) {
    return object->ActiveSelf();
}

// One start: the system's locale, the language override (empty for none), the language id that
// must result, and the damage title that proves the table of that language is in use.
struct LanguageCase {
    const char* system;
    const char* override;
    const char* expected;
    const char* damageTitle;
};

class StartLanguageTest : public HudFixture, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(StartLanguageTest, LoadsTheTableAndPicksTheLanguageAtCreation) {
    const LanguageCase& c = GetParam();
    Build(c.system, c.override);
    EXPECT_EQ(Localization::CurrentLangId(), c.expected);
    Step();
    EXPECT_EQ(TextOf(Menu().damageTitle), c.damageTitle);
}

// A German locale without an override ends at en-US, and the third case shows a known override
// winning over the system's locale.
INSTANTIATE_TEST_SUITE_P(Languages, StartLanguageTest,
                         ::testing::Values(LanguageCase{"ru_RU.UTF-8", "", "ru-RU", "Урон пузырей"},
                                           LanguageCase{"de_DE.UTF-8", "", "en-US", "Bubble damage"},
                                           LanguageCase{"de_DE.UTF-8", "ru-RU", "ru-RU", "Урон пузырей"},
                                           // An unknown --lang falls back to the system's choice.
                                           LanguageCase{"ru_RU.UTF-8", "xx-XX", "ru-RU", "Урон пузырей"}));

// The JSON is cut off in the middle of an array, so it cannot parse. The title then falls back to
// its key, while the money label still shows its formatted amount.
TEST_F(GameMenuTest, ABrokenStringTableLeavesTheKeysShowingAndTheGameRunning) {
    langs = "{\"texts\": [";
    Build();
    Step();
    EXPECT_EQ(TextOf(Menu().damageTitle), "bubbleDamage");
    EXPECT_EQ(TextOf(Menu().mainResourceLabel), "$0.00");
}

TEST_F(GameMenuTest, StartRestoresTheSavedStateAndDrawsTheCounters) {
    state->mainResource = 12.5;
    state->pearlResource = 7;
    SaveForStart();
    // Zeroed after the save, so the $12.50 below can come from nothing but the restored save.
    state->mainResource = 0;
    Build();
    Step();
    EXPECT_EQ(TextOf(Menu().mainResourceLabel), "$12.50");
    EXPECT_EQ(TextOf(Menu().pearlResourceLabel), "7") << "pearls are whole";
    EXPECT_EQ(TextOf(Menu().damageValue), Util::AnyResourceToString(state->GetDamage()));
    EXPECT_FALSE(Shown(Menu().mapGlow));
    EXPECT_FALSE(Shown(Menu().mapIndicator));
}

TEST_F(GameMenuTest, MoneyChangesRememberTheAmountAndLightTheUpgradeMark) {
    Build();
    Step();
    EXPECT_FALSE(Shown(Menu().upgradeIndicator));
    // A million is enough to make an upgrade affordable, which is what lights the mark that was
    // dark just before.
    state->RewardMainResource(1e6);
    EXPECT_DOUBLE_EQ(Menu().lastReward, 1e6);
    EXPECT_EQ(TextOf(Menu().mainResourceLabel), Util::CounterToString(state->mainResource));
    EXPECT_TRUE(Shown(Menu().upgradeIndicator));
}

TEST_F(GameMenuTest, TheIncomeOfTheLastTenSecondsShowsUnderTheMoneyAndTextsFollowTheLanguage) {
    Build();
    Step();
    state->RewardMainResource(50);
    // 1.2 seconds pass, so the 50 is still inside the ten-second window: 50 / 10 gives $5.00 per
    // second.
    Step(12, 0.1f);
    EXPECT_EQ(TextOf(Menu().incomeLabel), Localization::GetStringWithString("perSecond", "$5.00"));
    // Ten more seconds make 11.2 since the reward, which puts it outside the window.
    Step(100, 0.1f);
    EXPECT_EQ(TextOf(Menu().incomeLabel), Localization::GetStringWithString("perSecond", "$0.00"))
        << "money earned ten seconds ago no longer counts";
    const std::string english = TextOf(Menu().damageTitle);
    // Switches to whichever of the two languages is not current, so the text must change. No
    // Step() follows, as the labels are expected to update inside SetLang itself.
    ASSERT_TRUE(Localization::SetLang(Localization::CurrentLangId() == "ru-RU" ? "en-US" : "ru-RU"));
    EXPECT_NE(TextOf(Menu().damageTitle), english) << "the title follows a switch at once";
    EXPECT_EQ(TextOf(Menu().damageTitle), Localization::GetString("bubbleDamage"));
}

TEST_F(GameMenuTest, ADamageChangePulsesTheValueToTwiceItsSizeAndBack) {
    Build();
    Step(10);
    GameObject& value = Menu().damageValue->GetGameObject();
    EXPECT_FLOAT_EQ(value.GetTransform().LocalScale().x, 1.0f);
    state->damage = 42;
    // Writing the field directly tells no one, so the menu is called by hand. The argument is 0
    // yet the label reads 42.00: the value comes from the state, not from the argument.
    Menu().OnDamageChange(0);
    EXPECT_EQ(TextOf(Menu().damageValue), "42.00");
    // Three frames of 0.1 s reach the peak at double size, and three more bring the value back to
    // its normal size.
    Step(3);
    EXPECT_NEAR(value.GetTransform().LocalScale().x, 2.0f, 0.01f);
    Step(3);
    EXPECT_NEAR(value.GetTransform().LocalScale().x, 1.0f, 0.01f);
}

// What brings the gated buttons up to date after the quest counters changed.
struct Trigger {
    const char* name;
    std::function<void(PlayerState&)> fire;
};

// The order matters to callers: front() is the quest claim and index 1 is the level completion.
// Both go through the state's observer lists and change no field, so a test sets the counters
// first and then fires.
const std::vector<Trigger>& VisibilityTriggers() {
    static const std::vector<Trigger> triggers{
        {"quest claimed",
         [](PlayerState& s) { s.questObservers.Notify([](IQuestObserver& o) { o.OnQuestClaimed(); }); }},
        {"level complete",
         [](PlayerState& s) { s.waveObservers.Notify([](IWaveObserver& o) { o.OnLevelComplete(); }); }},
    };
    return triggers;
}

TEST_F(GameMenuTest, AtNineSolvedQuestsTheMapButtonWaitsForAClaimOrALevelCompletion) {
    Build();
    Step();
    for (const Trigger& trigger : VisibilityTriggers()) {
        SCOPED_TRACE(trigger.name);
        // Going back to 8 and firing hides the button again, so the second trigger starts from the
        // same hidden state as the first.
        state->questsSolved = 8;
        trigger.fire(*state);
        ASSERT_FALSE(Shown(Menu().mapButton));
        state->questsSolved = 9;
        // Frames alone must not reveal the button: the ninth solved quest counts once a trigger
        // fires.
        Step(5);
        EXPECT_FALSE(Shown(Menu().mapButton));
        trigger.fire(*state);
        EXPECT_TRUE(Shown(Menu().mapButton));
    }
}

TEST_F(GameMenuTest, BeforeNineSolvedQuestsTheMapShowsForAFinishedLevelAndOnceTravelled) {
    struct Case {
        bool complete;
        int best;
        bool shown;
    };
    Build();
    Step();
    // Three solved quests are below the threshold of nine, so what shows the map here is either
    // the finished level or a best level above 0.
    for (const Case c : {Case{false, 0, false}, Case{true, 0, true}, Case{false, 1, true}}) {
        SCOPED_TRACE(testing::Message() << "complete " << c.complete << ", best " << c.best);
        state->questsSolved = 3;
        state->isLevelComplete = c.complete;
        state->bestLevel = c.best;
        VisibilityTriggers()[1].fire(*state);
        EXPECT_EQ(Shown(Menu().mapButton), c.shown);
    }
}

// The count is in the save before the HUD exists, so the button must appear from the start itself,
// with no trigger fired.
TEST_F(GameMenuTest, AtNineSolvedQuestsTheMapButtonIsShownAtStart) {
    state->questsSolved = 9;
    SaveForStart();
    Build();
    Step();
    EXPECT_TRUE(Shown(Menu().mapButton));
}

TEST_F(GameMenuTest, UpgradeAndQuickAccessButtonsFollowTheClaimedQuests) {
    struct Case {
        int claimed;
        bool upgrade;
        bool ankor;
    };
    Build();
    Step();
    // The cases sit on both sides of each threshold: upgrades appear between 1 and 2 claimed
    // quests, quick access between 6 and 7.
    for (const Case c : {Case{0, false, false}, Case{1, false, false}, Case{2, true, false}, Case{6, true, false},
                         Case{7, true, true}}) {
        SCOPED_TRACE(c.claimed);
        state->questsClaimed = c.claimed;
        VisibilityTriggers().front().fire(*state);
        EXPECT_EQ(Shown(Menu().upgradeButton), c.upgrade);
        EXPECT_EQ(Shown(Menu().ankorButton), c.ankor);
    }
}

TEST_F(GameMenuTest, MapMarksLightOnlyWhenTheLevelIsCompleteAndTheButtonVisible) {
    struct Case {
        int solved;
        bool complete;
        bool marks;
    };
    Build();
    // The last case has the map button visible through nine solved quests but the level
    // unfinished, so the marks must stay dark.
    Step();
    // A finished level shows the map before the ninth quest too: the eighth asks for two levels.
    for (const Case c : {Case{9, true, true}, Case{8, true, true}, Case{9, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.solved << " solved, complete " << c.complete);
        state->questsSolved = c.solved;
        state->isLevelComplete = c.complete;
        VisibilityTriggers().front().fire(*state);
        EXPECT_EQ(Shown(Menu().mapIndicator), c.marks);
        EXPECT_EQ(Shown(Menu().mapGlow), c.marks);
    }
    // A new level puts the marks out.
    state->isLevelComplete = false;
    // No trigger is fired after this; the call itself must make the menu look at its marks again.
    state->NextLevel();
    EXPECT_FALSE(Shown(Menu().mapIndicator));
    EXPECT_FALSE(Shown(Menu().mapGlow));
}

TEST_F(GameMenuTest, TheQuickAccessMarkShowsWhileFreeSpinsAreLeft) {
    Build();
    Step();
    // Starts from zero spins, so the mark is seen dark first and then lit by one spin.
    for (int spins : {0, 1}) {
        state->freeSpins = spins;
        VisibilityTriggers().front().fire(*state);
        EXPECT_EQ(Shown(Menu().ankorIndicator), spins > 0);
    }
}

TEST_F(GameMenuTest, AHitThatDoesNotCatchUpdatesTheBarWithNoRewardText) {
    // A copy of the shipped fish with 1000 lives, so a hit of 250 leaves 750: the first fill is
    // 0.75 and the second takes the remaining 0.25.
    FishConfig big = config->fishes[0].fishConfig;
    big.lives = 1000;
    Build();
    Step();
    TestFish& fish = AddFish(big, {1, -3, 0});
    state->damage = 250;
    state->HitFish(fish);
    EXPECT_FLOAT_EQ(Menu().fishHealthFill->fillAmount, 0.75f);
    EXPECT_FLOAT_EQ(Menu().fishHealthFill2->fillAmount, 0.25f);
    EXPECT_EQ(TextOf(Menu().fishHealth), "750.00");
    EXPECT_EQ(TextOf(Menu().fishTitle), Localization::GetString(big.fishName));
    // The config's name is a string table key, so a label equal to it would mean that the lookup
    // had failed.
    EXPECT_NE(TextOf(Menu().fishTitle), big.fishName);
    EXPECT_EQ(Menu().fishIcon->sprite, big.healthIcon);
    EXPECT_EQ(RewardCopies(), 0);
    EXPECT_FALSE(state->GetFishState(big).isCaptured);
}

TEST_F(GameMenuTest, ACatchEmptiesTheBarAndPopsTheAmountJustPaidWhereTheFishWas) {
    const FishConfig& sardine = config->fishes[0].fishConfig;
    Build();
    Step();
    TestFish& fish = AddFish(sardine, {2, -3, 0});
    state->damage = 1000;
    // The payment is measured as the difference in money around the hit, so the test holds
    // whatever the content says the fish is worth.
    const double before = state->mainResource;
    state->HitFish(fish);
    const double paid = state->mainResource - before;
    ASSERT_GT(paid, 0);
    EXPECT_FLOAT_EQ(Menu().fishHealthFill->fillAmount, 0);
    EXPECT_FLOAT_EQ(Menu().fishHealthFill2->fillAmount, 1);
    ASSERT_EQ(RewardCopies(), 1);
    // The popup is taken as the menu's newest child. The pointer may be used only until the popup
    // removes itself, which is why the last check counts copies instead of reading it.
    GameObject* copy = Menu().GetGameObject().Children().back();
    EXPECT_EQ(copy->GetComponentInChildren<Text>()->GetText(), Util::MainResourceToString(paid));
    EXPECT_FLOAT_EQ(copy->GetTransform().LocalScale().x, 0.5f);
    // The canvas place of world (2, -3) under the fishing camera (centre y -1, 8.5 units half
    // height, 960 canvas units half height).
    const float unit = 960.0f / 8.5f;
    // A world unit is about 112.94 canvas units. The fish at y -3 is 2 below the camera's centre
    // at -1, so the popup belongs near (225.9, -225.9).
    EXPECT_NEAR(copy->GetTransform().Position().x, 2 * unit, 0.5f);
    EXPECT_NEAR(copy->GetTransform().Position().y, -2 * unit, 0.5f);
    EXPECT_TRUE(state->GetFishState(sardine).isCaptured);

    Step(5);  // the bounce to 1.5 is done
    EXPECT_NEAR(copy->GetTransform().LocalScale().x, 1.5f, 0.01f);
    Step(7);  // waiting, then fading
    EXPECT_LT(copy->GetComponent<CanvasGroup>()->alpha, 1.0f);
    // This makes 15 frames, 1.5 seconds since the catch, by which time the faded popup must be
    // gone.
    Step(3);
    EXPECT_EQ(RewardCopies(), 0);
}

TEST_F(GameMenuTest, AspectOffsetIsOneUpToThePortraitScreen) {
    struct Case {
        float aspect;
        float offset;
    };
    // The cases fit the aspect times 1.875 with a floor of 1: 0.75 gives 1.40625, while 0.5 would
    // give 0.9375 and is raised to 1.
    for (const Case c : {Case{0.75f, 1.40625f}, Case{9.0f / 16.0f, 1.0546875f}, Case{0.5f, 1.0f}}) {
        EXPECT_FLOAT_EQ(GameMenu::AspectOffset(c.aspect), c.offset) << c.aspect;
    }
}

// Records the scene time of every rewarded-video load.
class LoadTimes final : public BaseAd {
public:
    explicit LoadTimes(const Scene& s) : scene_(s) {}
    std::vector<double> at;
    void LoadRewarded() override { at.push_back(scene_.Time().time); }

private:
    const Scene& scene_;
};

TEST_F(GameMenuTest, RewardedVideosAreRequestedAtThreeThirteenAndTwentyThreeSeconds) {
    LoadTimes ad(*scene);
    // The lambda hands over the address of a local, so `ad` must outlive the frames stepped below.
    scene->CreateObject("Ads", nullptr,
                        [&](GameObject& object) { object.AddComponent<AdsAnalyticsManager>().ads = {&ad}; });
    Build();
    // 480 frames of 0.05 s cover 24 seconds, just past the third request. A load can land up to a
    // frame late, hence the tolerance slightly above 0.05.
    Step(24 * 20, 0.05f);
    ASSERT_EQ(ad.at.size(), 3u);
    const double expected[] = {3, 13, 23};
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(ad.at[i], expected[i], 0.051) << i;
}

TEST_F(GameMenuTest, ACriticalHitPlacesAMarkerNearTheFish) {
    scene->RegisterTemplate("Marker", [](GameObject& root) { root.AddComponent<RectTransform>(); });
    GameObject* layer = nullptr;
    scene->CreateObject("Effects", canvas, [&](GameObject& object) {
        object.AddComponent<RectTransform>().Stretch();
        auto& effects = object.AddComponent<EffectSpawner>();
        effects.random = &random;
        effects.critDamagePrefabs = {"Marker"};
        effects.root = &object;
        layer = &object;
    });
    Build();
    Step();
    FishConfig big = config->fishes[0].fishConfig;
    // So many lives keep the hit from catching the fish, leaving the critical hit as the event
    // under test.
    big.lives = 1e9;
    TestFish& fish = AddFish(big, {1, -3, 0});
    state->critChance = 0.5f;
    random.fraction = 0.0f;  // the draw falls under the chance: a critical hit
    state->HitFish(fish);
    ASSERT_EQ(layer->Children().size(), 1u);
    EXPECT_EQ(layer->Children().front()->Name(), "Marker");
}

TEST_F(GameMenuTest, CompletingTheLevelPlaysItsSound) {
    RecordingAudioOutput output;
    SoundService sound(output);
    PcmBuffer tune;
    // A quarter of a second of samples, which is the 0.25 s length expected of the played sound.
    tune.samples.assign(PcmBuffer::SAMPLE_RATE / 4, 1000);
    sound.Register("level_complete", tune);
    scene->SetService<SoundService>(&sound);
    Build();
    Step();
    // Counted after the start, so a sound played while the HUD came up would not be mistaken for
    // this one.
    const size_t before = output.PlayCount();
    state->waveObservers.Notify([](IWaveObserver& o) { o.OnLevelComplete(); });
    ASSERT_EQ(output.PlayCount(), before + 1);
    EXPECT_FLOAT_EQ(output.PlayedSounds().back().seconds, 0.25f);
    EXPECT_FLOAT_EQ(output.PlayedSounds().back().volume, 1.0f);
    scene.reset();  // before the sound service goes
}

}  // namespace

}  // namespace ruvi::test
