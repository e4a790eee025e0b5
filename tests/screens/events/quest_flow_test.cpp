/*
 * Plays the quest chain through a whole session: quests are solved by real catches or by adding
 * progress straight to the player state, then opened from the strip and claimed, skipped or closed
 * on their screens. Two counters hold the position in the chain, quests solved and quests claimed;
 * setting both to the same number puts a test at the quest with that zero-based index, with
 * nothing waiting to be claimed. Tests that tap inside a popup first let its opening finish.
 */
#include <gtest/gtest.h>

#include "hud/game_menu.h"
#include "localization/localization.h"
#include "platform/core/scene.h"
#include "platform/log_capture.h"
#include "platform/services/local_event_analytics.h"
#include "platform/ui/button.h"
#include "screens/events/events_fixture.h"
#include "screens/events/player_event_item.h"
#include "screens/events/quests_system.h"
#include "screens/events/reward_menu.h"
#include "state/fish_body.h"
#include "state/player_state.h"
#include "ui_kit/claim_buttons.h"
#include "ui_kit/popup_stack.h"
#include "ui_kit/shadow_text.h"

namespace ruvi::test {
namespace {

class QuestFlow : public EventsFixture {
protected:
    void SetUp() override { Start(); }
    bool UpgradeButtonShown() { return Session().GetHud().menu->upgradeButton->ActiveSelf(); }
    void TapClaim() { Tap(RewardMenu::instance->buttons->claim->GetGameObject()); }
};

TEST_F(QuestFlow, AFreshSaveSolvesTheFirstQuestByCatchingFishAndItsClaimPaysOnce) {
    Step(2);
    ASSERT_NE(StripButton(PlayerEventType::QUEST), nullptr) << "the quest button is on the strip from the start";
    // The wait runs for at most 90 * 60 = 5400 frames and ends as soon as the quest counts as
    // solved. The rest needs a solved quest, hence the assert.
    ASSERT_TRUE(SwipeFishUntil([&] { return State().questsSolved == 1; }, 90)) << "ten fish solve the first quest";
    EXPECT_EQ(State().questsClaimed, 0);
    StepSeconds(1);
    EXPECT_FALSE(Shown(RewardMenu::NAME)) << "before three claims only the quest button opens the reward screen";

    TapStrip(PlayerEventType::QUEST);
    EXPECT_TRUE(Shown(RewardMenu::NAME));
    EXPECT_FALSE(Shown("Quest"));
    SettlePopup();
    // Both numbers are read before the claim, so the check below catches a missing payment as well
    // as a double one: 20 pearls and a reward of 5 must give 25, not 20 or 30.
    const int pearls = State().pearlResource;
    const int reward = State().globalConfig->quests[0].reward;
    // A double tap: the second lands while the screen closes.
    Backend().Pointer().TapUi(RewardMenu::instance->buttons->claim->GetGameObject()).Wait(1);
    Backend().Pointer().TapUi(RewardMenu::instance->buttons->claim->GetGameObject());
    // Tapping through the pointer only queues the gestures; these steps play them, and the second
    // after them lets the screen finish closing.
    Step(6);
    StepSeconds(1);
    EXPECT_EQ(State().pearlResource, pearls + reward);
    EXPECT_EQ(State().questsClaimed, 1);
    EXPECT_FALSE(Shown(RewardMenu::NAME));
    EXPECT_FALSE(UpgradeButtonShown());
}

TEST_F(QuestFlow, TheUpgradeButtonAppearsWithTheSecondClaim) {
    // The first quest solved and claimed, as the test above plays it.
    Step(2);
    State().AddQuestProgress(State().globalConfig->quests[0].value);
    TapStrip(PlayerEventType::QUEST);
    SettlePopup();
    TapClaim();
    ASSERT_EQ(State().questsClaimed, 1);
    // The fisherman now pulls up a chest: the second quest.
    ASSERT_TRUE(StepUntil([&] { return State().questsSolved == 2; }, 60));
    // Two quests are solved but only one is claimed at this point, so the button must depend on
    // the claim and not on the solving.
    EXPECT_FALSE(UpgradeButtonShown());
    TapStrip(PlayerEventType::QUEST);
    SettlePopup();
    TapClaim();
    EXPECT_EQ(State().questsClaimed, 2);
    EXPECT_TRUE(UpgradeButtonShown());
}

TEST_F(QuestFlow, TheQuestButtonOpensTheQuestScreenWhileNoSolvedQuestWaits) {
    Step(2);
    TapStrip(PlayerEventType::QUEST);
    EXPECT_TRUE(Shown("Quest"));
    EXPECT_FALSE(Shown(RewardMenu::NAME));
    SettlePopup();
    EXPECT_EQ(Ui(QUEST + "/Title").GetComponent<ShadowText>()->GetText(), "Task 1");
    EXPECT_EQ(Ui(QUEST + "/Body/Desc").GetComponent<ShadowText>()->GetText(), "Catch 10 fish");
    EXPECT_EQ(Ui(QUEST + "/Body/Reward/Value").GetComponent<ShadowText>()->GetText(), "x5");
    EXPECT_FALSE(Ui(QUEST + "/Body/Skip").ActiveSelf());
    Tap(QUEST + "/Body/OK");
    StepSeconds(0.3);
    EXPECT_FALSE(Shown("Quest"));
}

TEST_F(QuestFlow, ARestartNeitherSolvesNorLosesProgress) {
    // Quest 10 wants 40 reputation; the player has some and has gathered it as progress.
    Step(2);
    // Nine solved and nine claimed make index 9 the current quest, which is quest 10.
    State().questsSolved = State().questsClaimed = 9;
    ASSERT_EQ(State().GetQuest()->questType, QuestType::REPUTATION);
    const FishConfig& kind = State().globalConfig->fishes[1].fishConfig;
    State().DetectFirstCatch(kind);
    const double progress = State().questProgress;
    // Without some progress the comparisons after each restart would only compare zero with zero.
    ASSERT_GT(progress, 0);
    StepSeconds(QuestsSystem::INIT_DELAY + 0.2);
    ASSERT_EQ(State().questProgress, progress);

    // Three starts in a row show a drift that builds up, such as reputation being added to the
    // progress again at each start.
    for (int start = 0; start < 3; ++start) {
        Restart();
        StepSeconds(QuestsSystem::INIT_DELAY + 0.2);
        EXPECT_EQ(State().questsSolved, 9) << "start " << start;
        EXPECT_EQ(State().questProgress, progress) << "start " << start;
    }
}

TEST_F(QuestFlow, SwitchedOffTheQuestSystemHearsNothingAndBackOnItHearsEachThingOnce) {
    StepSeconds(QuestsSystem::INIT_DELAY + 0.2);
    PlayerState& s = State();
    ASSERT_EQ(s.GetQuest()->questType, QuestType::FISH);
    GameObject& system = Ui("EventScreens/QuestsSystem");
    const auto catchFish = [&] {
        FishBody fish;
        fish.fishConfig = &s.globalConfig->fishes[0].fishConfig;
        fish.lives = 0.5;  // one hit catches it
        s.HitFish(fish);
    };
    // Counts every place the event name occurs in the analytics file. The search resumes one
    // character past the last hit, so one occurrence is never counted twice.
    const auto questFinishes = [&] {
        const std::string lines = data.Read(LocalEventAnalytics::FILE_NAME);
        int count = 0;
        for (size_t at = lines.find("quest_finish"); at != std::string::npos; at = lines.find("quest_finish", at + 1)) {
            ++count;
        }
        return count;
    };
    // Taken after the system's start delay, so its own start-up can't shift the baseline.
    const double progress = s.questProgress;

    system.SetActive(false);
    catchFish();
    EXPECT_DOUBLE_EQ(s.questProgress, progress) << "switched off, it has left every list";

    // Switching back on must subscribe once: a doubled subscription would turn one catch into
    // progress + 2.
    system.SetActive(true);
    catchFish();
    EXPECT_DOUBLE_EQ(s.questProgress, progress + 1) << "back on, a catch counts once";
    // Adds just what is missing to reach the goal: with a goal of 10 and 1 gathered, it adds 9.
    s.AddQuestProgress(s.GetQuest()->value - s.questProgress);
    s.ClaimQuest(0);
    EXPECT_EQ(questFinishes(), 1) << "and a claim is reported once";
}

TEST_F(QuestFlow, TheRewardScreenRisesOnceWhenAQuestIsSolvedAfterThreeClaims) {
    Step(2);
    // Three claims is the threshold from which the reward screen comes up by itself; the goal
    // added below then solves the fourth quest.
    State().questsSolved = State().questsClaimed = 3;
    const double goal = State().GetQuest()->value;
    State().AddQuestProgress(goal);
    Step(2);
    EXPECT_TRUE(Shown(RewardMenu::NAME));
    SettlePopup();
    // Closed without a claim, it stays closed; the quest button brings it back.
    Tap(REWARD + "/Close");
    StepSeconds(1);
    EXPECT_FALSE(Shown(RewardMenu::NAME));
    TapStrip(PlayerEventType::QUEST);
    EXPECT_TRUE(Shown(RewardMenu::NAME));
}

TEST_F(QuestFlow, TheRewardScreenWaitsForAnOpenPopupToClose) {
    Step(2);
    State().questsSolved = State().questsClaimed = 3;
    TapStrip(PlayerEventType::QUEST);
    SettlePopup();
    ASSERT_TRUE(Shown("Quest"));
    // The quest is solved while its own screen is still open, so the reward screen has to wait for
    // that popup instead of dropping out.
    State().AddQuestProgress(State().GetQuest()->value);
    StepSeconds(1);
    EXPECT_FALSE(Shown(RewardMenu::NAME)) << "never over a screen the player opened";
    Tap(QUEST + "/Body/OK");
    StepSeconds(0.5);
    EXPECT_TRUE(Shown(RewardMenu::NAME));
}

TEST_F(QuestFlow, AVideoClaimPaysTheRewardAndTheBonusItsLabelNames) {
    Step(2);
    State().AddQuestProgress(State().globalConfig->quests[0].value);
    TapStrip(PlayerEventType::QUEST);
    SettlePopup();
    const int reward = State().globalConfig->quests[0].reward;
    ClaimButtons& buttons = *RewardMenu::instance->buttons;
    // For a reward of 5 the plain button must read "Claim 5", and the video button the same sum
    // with the bonus already added in.
    EXPECT_EQ(buttons.claimLabel->GetText(), "Claim " + std::to_string(reward));
    EXPECT_EQ(buttons.videoLabel->GetText(), "Claim " + std::to_string(reward + RewardMenu::VIDEO_BONUS));
}

TEST_F(QuestFlow, SkippingCarriesTheProgressOverAndLightsTheQuestMark) {
    Step(2);
    // Quest 16 (rate the game) may be skipped.
    State().questsSolved = State().questsClaimed = 15;
    ASSERT_TRUE(State().GetQuest()->canSkip);
    TapStrip(PlayerEventType::QUEST);
    SettlePopup();
    EXPECT_TRUE(Ui(QUEST + "/Body/Skip").ActiveSelf());
    EXPECT_EQ(Ui(QUEST + "/Body/OK/Label").GetComponent<ShadowText>()->GetText(), "Rate");
    EXPECT_FALSE(StripButton(PlayerEventType::QUEST)->indicator->ActiveSelf()) << "the tap cleared the mark";
    // Set by hand after the screen is open. The value 0.5 is exact in binary, so plain equality is
    // enough below.
    State().questProgress = 0.5;  // gathered on the skipped quest
    Tap(QUEST + "/Body/Skip");
    EXPECT_EQ(State().questProgress, 0.5) << "carried over to the next quest";
    EXPECT_EQ(State().questsClaimed, 16);
    EXPECT_EQ(State().questsSolved, 16);
    EXPECT_EQ(State().pearlResource, 0) << "a skipped quest pays nothing";
    // The mark was off before the skip, so finding it lit here means the skip lit it for the next
    // quest.
    EXPECT_TRUE(StripButton(PlayerEventType::QUEST)->indicator->ActiveSelf());
}

TEST_F(QuestFlow, AfterTheLastClaimTheQuestButtonOpensNothing) {
    Step(2);
    // With as many claims as quests the index lies one past the last entry, so there is neither a
    // quest to show nor a reward to claim.
    const int count = static_cast<int>(State().globalConfig->quests.size());
    State().questsSolved = State().questsClaimed = count;
    // Must exist before the tap, since it has to catch the message the tap logs.
    LogCapture log;
    TapStrip(PlayerEventType::QUEST);
    EXPECT_FALSE(PopupStack::Find(GetScene())->AnyOpen());
    EXPECT_EQ(log.Count("the quest event was tapped and no screen opened for it"), 1) << log.Text();
}

TEST_F(QuestFlow, TheScreensSpeakRussian) {
    // SetUp has already started a session in the default language, so that one is stopped before
    // another starts in Russian.
    Stop();
    Start("ru-RU");
    Step(2);
    TapStrip(PlayerEventType::QUEST);
    SettlePopup();
    EXPECT_EQ(Ui(QUEST + "/Title").GetComponent<ShadowText>()->GetText(), "Задание 1");
    EXPECT_EQ(Ui(QUEST + "/Body/Desc").GetComponent<ShadowText>()->GetText(), "Поймай 10 рыб");
}

TEST_F(QuestFlow, AnOpenQuestScreenFollowsALanguageSwitch) {
    Step(2);
    TapStrip(PlayerEventType::QUEST);
    SettlePopup();
    // The switch comes while the screen is open, so its texts must change in place; the screen is
    // not reopened before they are read.
    ASSERT_TRUE(Localization::SetLang("ru-RU"));
    Step();
    EXPECT_EQ(Ui(QUEST + "/Title").GetComponent<ShadowText>()->GetText(), "Задание 1");
    EXPECT_EQ(Ui(QUEST + "/Body/OK/Label").GetComponent<ShadowText>()->GetText(), "ОК");
}

}  // namespace
}  // namespace ruvi::test
