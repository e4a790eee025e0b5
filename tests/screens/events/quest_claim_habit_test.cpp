#include <gtest/gtest.h>

#include "app/autoplay_bot.h"
#include "screens/events/events_fixture.h"
#include "state/player_state.h"

namespace ruvi::test {
namespace {

class QuestClaimHabitTest : public EventsFixture {
protected:
    void SetUp() override {
        Start();
        Step(2);
    }
    // The whole bot, as --autoplay runs it.
    void Play(double seconds) {
        AutoplayBot bot(Session());
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            bot.BeforeFrame(Backend().Pointer());
            Step();
        }
    }
};

TEST_F(QuestClaimHabitTest, TheBotClaimsASolvedQuestThroughTheStripAndTheRewardScreen) {
    State().AddQuestProgress(State().GetQuest()->value);
    const int reward = State().globalConfig->quests[0].reward;
    Play(3);
    EXPECT_EQ(State().questsClaimed, 1);
    EXPECT_EQ(State().pearlResource, reward) << "the plain claim, once";
}

TEST_F(QuestClaimHabitTest, TheBotClaimsFromARewardScreenThatCameUpByItself) {
    State().questsSolved = State().questsClaimed = 3;
    State().AddQuestProgress(State().GetQuest()->value);
    Play(3);
    // The bot's other habits may solve and claim the next quest in the same time.
    EXPECT_GE(State().questsClaimed, 4);
}

}  // namespace
}  // namespace ruvi::test
