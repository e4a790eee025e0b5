#include <gtest/gtest.h>

#include "app/autoplay_bot.h"
#include "hud/tutorial1.h"
#include "hud/tutorial_system.h"
#include "platform/json_lines_reader.h"
#include "platform/services/local_event_analytics.h"
#include "screens/common/popup_frame.h"
#include "screens/progress/member_upgrade_menu.h"
#include "screens/session_fixture.h"

namespace ruvi::test {
namespace {

const std::string BUBBLE = std::string("TutorialCanvas/") + Tutorial1::NAME + "/BubbleEdge";

// The tutorial in the whole game: what a new player meets, and the screens its steps open.
class TutorialScreensTest : public SessionFixture {
protected:
    void SetUp() override {
        firstRun = true;
        // The consent question has its own tests; here it was answered before.
        data.Write("prefs.json", R"({"consent": 1})");
    }
    // The number of every "tutorial_finish" the dashboard got, in order.
    std::vector<int> StepsReported() const {
        std::vector<int> steps;
        for (const auto& line : ReadJsonLines(data / LocalEventAnalytics::FILE_NAME)) {
            if (line["event"] == "tutorial_finish")
                steps.push_back(std::stoi(line["params"]["quest"].get<std::string>()));
        }
        return steps;
    }
};

TEST_F(TutorialScreensTest, TheTeamStepClosesOnTheSecondMembersScreen) {
    Start();
    StepSeconds(1);
    Tutorial1& panel = *Ui(std::string("TutorialCanvas/") + Tutorial1::NAME).GetComponent<Tutorial1>();
    // Through the intro by taps, as a player reads it.
    while (Shown(Tutorial1::NAME)) {
        Tap(BUBBLE);
        StepSeconds(0.2);
    }
    TutorialState& t = State().tutorial;
    t.Fish = t.Chest = t.Upgrade = t.Boss = t.Team = true;
    Ui("TutorialSystem").GetComponent<TutorialSystem>()->ShowTutorial(Tutorial1::NAME);
    Step(2);
    ASSERT_TRUE(Shown(Tutorial1::NAME));
    EXPECT_EQ(panel.playerState->GetTutorial().number, 7);
    for (int taps = 0; taps < 12 && Shown(Tutorial1::NAME); ++taps) Tap(BUBBLE);
    EXPECT_FALSE(Shown(Tutorial1::NAME));
    StepSeconds(PopupFrame::OPEN_TIME + 0.05);
    ASSERT_TRUE(Shown(MemberUpgradeMenu::NAME));
    ASSERT_NE(MemberUpgradeMenu::instance, nullptr);
    EXPECT_EQ(MemberUpgradeMenu::instance->teamMember, &Session().Config().members.at(1));
}

TEST_F(TutorialScreensTest, EscWhileTheGuideSpeaksOpensNoQuestionUnderIt) {
    Start();
    StepSeconds(1);
    ASSERT_TRUE(Shown(Tutorial1::NAME)) << "the intro speaks";
    Backend().Pointer().KeyTap(Key::Escape);
    StepSeconds(0.5);
    EXPECT_FALSE(Shown("Quit"));
    EXPECT_TRUE(Shown(Tutorial1::NAME));
}

TEST_F(TutorialScreensTest, TheGuidesStepWaitsWhileAScreenThePlayerOpenedIsUp) {
    Start();
    StepSeconds(1);
    while (Shown(Tutorial1::NAME)) {
        Tap(BUBBLE);
        StepSeconds(0.2);
    }
    // The key help stands for any screen the player opened.
    Backend().Pointer().KeyTap(Key::F1);
    StepSeconds(0.5);
    ASSERT_TRUE(Shown("Keys"));
    TutorialState& t = State().tutorial;
    t.Fish = true;
    Ui("TutorialSystem").GetComponent<TutorialSystem>()->ShowTutorial(Tutorial1::NAME);
    StepSeconds(2);
    EXPECT_FALSE(Shown(Tutorial1::NAME)) << "the guide waits for the player's screen";
    EXPECT_TRUE(Shown("Keys"));
    Backend().Pointer().KeyTap(Key::Escape);
    StepSeconds(1);
    EXPECT_TRUE(Shown(Tutorial1::NAME)) << "and speaks once it is closed";
}

TEST_F(TutorialScreensTest, FromAFreshSaveTheBotMeetsEachEarlyStepOnceAndReadsOn) {
    Start();
    AutoplayBot bot(Session());
    for (double played = 0; played < 100; played += Backend().FrameTime()) {
        bot.BeforeFrame(Backend().Pointer());
        Step();
    }
    const std::vector<int> steps = StepsReported();
    // The intro, the first quest solved (claim it), the second (a chest), the second claim
    // (upgrades): each once, in the order of the milestones.
    ASSERT_GE(steps.size(), 3u) << "the bot did not get that far";
    const std::vector<int> order{1, 2, 3, 4, 5};
    for (std::size_t i = 0; i < std::min(steps.size(), order.size()); ++i)
        EXPECT_EQ(steps[i], order[i]) << "step " << i;
    EXPECT_TRUE(State().tutorial.Intro);
    EXPECT_TRUE(State().tutorial.Fish);
    EXPECT_TRUE(State().tutorial.Chest);
    EXPECT_GT(State().questsClaimed, 1) << "the reward screen the steps lead to was used";
}

}  // namespace
}  // namespace ruvi::test
