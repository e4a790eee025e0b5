#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "app/autoplay_bot.h"
#include "platform/services/local_ad_network.h"
#include "screens/events/fishnet_menu.h"
#include "screens/session_fixture.h"
#include "state/player_state.h"

namespace ruvi::test {
namespace {

class RewardHabits : public SessionFixture {
protected:
    // A saved game with `claimed` quests solved and claimed; `beforeRestart` may save more.
    void StartAtQuest(int claimed, const std::function<void()>& beforeRestart = {}) {
        Start();
        Step(2);
        State().questsSolved = State().questsClaimed = claimed;
        State().SaveQuests();
        if (beforeRestart) beforeRestart();
        Restart();
        Step(2);
    }
    void BuyNetLines() {
        PlayerState& s = State();
        for (const UpgradeConfig& line : Session().Config().upgrades) {
            if (line.upgradeType == UpgradeType::NetIncome) {
                s.RewardMainResource(s.GetUpgradePrice(line));
                s.PurchaseUpgrade(line);
            }
        }
    }
};

TEST_F(RewardHabits, TheBotClaimsTheFullNetTheFreeChestsTheDailyRewardAndItsFreeSpin) {
    // Far into the quest chain (the quick-access button shows), with a daily reward due.
    StartAtQuest(8, [this] {
        State().dayCheckTime = ZERO_DATE;
        State().SaveDaily();
    });
    PlayerState& s = State();
    BuyNetLines();
    s.Time();  // a full net
    const auto free = std::make_shared<PlayerChest>();
    free->chestConfig = &Session().Config().chests[1].chestConfig;
    free->items = {0, 1};
    s.AddChest(free, false);
    const auto box = std::make_shared<PlayerChest>();
    box->chestConfig = &Session().Config().chests[0].chestConfig;
    s.AddChest(box, false);
    s.freeSpins = 1;
    const int jackpot = s.jackpot;
    const int day = s.day;
    ASSERT_TRUE(s.dailyReward);

    AutoplayBot bot(Session());
    PlayBot(bot, 40);
    EXPECT_LT(s.netValue, s.netMax) << "the net was emptied";
    // (The fisherman may have pulled up new chests meanwhile.)
    const auto held = [&s](const std::shared_ptr<PlayerChest>& c) {
        return std::find(s.playerChests.begin(), s.playerChests.end(), c) != s.playerChests.end();
    };
    EXPECT_FALSE(held(free)) << "the free chest was opened";
    EXPECT_FALSE(held(box)) << "the money box was claimed";
    EXPECT_EQ(s.day, day + 1);
    EXPECT_FALSE(s.dailyReward);
    EXPECT_EQ(s.freeSpins, 0);
    EXPECT_TRUE(s.jackpot == jackpot + 4 || s.jackpot == 4) << "the spin paid";
}

// Later in a run the net refills within a second of a claim: the bot claims once and closes the
// screen instead of claiming for ever.
TEST_F(RewardHabits, TheBotClaimsAFastFillingNetOnceAVisitAndGoesBackToFishing) {
    StartAtQuest(8);
    PlayerState& s = State();
    BuyNetLines();
    s.netIncome = s.netMax / 5;  // full again five seconds after a claim
    s.netValue = s.netMax;
    const double money = s.mainResource;

    AutoplayBot bot(Session());
    PlayBot(bot, 20, [&] { return s.mainResource != money; });
    ASSERT_GT(s.mainResource, money) << "the full net was claimed";
    PlayBot(bot, 2);
    EXPECT_FALSE(Shown(FishnetMenu::NAME)) << "the screen was closed after the claim";
}

// A quest asks for spins and none is free: the bot spins for a video, as a player chasing the
// quest would.
TEST_F(RewardHabits, TheBotSpinsForAVideoWhileAQuestAsksForSpins) {
    StartAtQuest(11);
    PlayerState& s = State();
    ASSERT_EQ(s.GetQuest()->questType, QuestType::SPIN);
    s.freeSpins = 0;
    Session().AdNetwork().ForceReady();

    AutoplayBot bot(Session());
    PlayBot(bot, 30, [&] { return s.questProgress > 0; });
    EXPECT_GE(s.questProgress, 1) << "a spin was made for the quest";
    EXPECT_EQ(s.questsSolved, 11);
}

}  // namespace
}  // namespace ruvi::test
