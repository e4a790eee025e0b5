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
        PlayBot(bot, seconds);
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

// The quests nothing in the water advances: the rating quest is rated with five stars on the
// rating screen the quest screen opens, and a skippable quest is skipped there.
TEST_F(QuestClaimHabitTest, TheBotRatesForTheRatingQuestAndSkipsTheFriendsQuest) {
    struct Case {
        int claimed;
        QuestType type;
    };
    for (const Case& c : {Case{15, QuestType::RATE}, Case{18, QuestType::FACEBOOK}}) {
        SCOPED_TRACE(c.claimed);
        State().questsSolved = State().questsClaimed = c.claimed;
        State().questProgress = 0;
        State().SaveQuests();
        ASSERT_EQ(State().GetQuest()->questType, c.type);
        Play(15);
        EXPECT_GE(State().questsClaimed, c.claimed + 1);
        if (c.type == QuestType::RATE) {
            EXPECT_TRUE(State().isRate) << "rated on the rating screen";
        }
        EXPECT_FALSE(State().isFacebookConnected) << "the friends quest is skipped, not logged into";
    }
}

}  // namespace
}  // namespace ruvi::test
