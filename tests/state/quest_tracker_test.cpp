/*
 * Checks how QuestTracker turns game events into progress on the current quest. Events arrive
 * through the observer lists of a PlayerState, through state calls such as Spin, or by calling the
 * tracker's handlers directly. The outcome is read from questProgress and questsSolved, which live
 * on the state. Solving a quest makes the next one current, so several tests check which of the
 * two an event counts for.
 */
#include "state/quest_tracker.h"

#include <gtest/gtest.h>

#include "state/fish_body.h"
#include "state/test_world.h"

namespace ruvi {
namespace {

// A world whose chain is one quest of `type` and `value`, then a quest of `next` to run into.
struct QuestWorld {
    QuestWorld(QuestType type, double value, QuestType next = QuestType::FISH)
        : world([&](GlobalConfig& c) {
              // The goal of 100 on the second quest is more than any test here reaches, so
              // progress that runs into it stays readable.
              c.quests = {{1, type, value, 5, false}, {2, next, 100, 5, false}};
          }),
          tracker(world.state) {}

    PlayerState& State() { return world.state; }
    // A killing hit on a fish of the kind.
    void Catch(const FishConfig& kind) {
        FishBody fish;
        fish.fishConfig = &kind;
        // Only a hit that leaves no lives counts as a catch; the table below has the opposite case
        // with 3 lives.
        fish.lives = 0;
        world.state.fishDamageObservers.Notify([&](IFishDamageObserver& o) { o.OnFishDamage(1, fish); });
    }

    // Declared before the tracker, so it is built first and destroyed last: the tracker holds on
    // to world.state and leaves its observer lists on destruction.
    test::TestWorld world;
    QuestTracker tracker;
};

TEST(QuestTracker, EachNotificationCountsForItsQuestTypeOnly) {
    const struct {
        const char* what;
        QuestType type;
        // The progress after one act, starting from zero.
        double expected;
        std::function<void(QuestWorld&)> act;
    } cases[] = {
        {"a caught fish", QuestType::FISH, 1, [](QuestWorld& w) { w.Catch(w.world.config->fishes[0].fishConfig); }},
        {"a caught fish is no boss", QuestType::BOSS, 0,
         [](QuestWorld& w) { w.Catch(w.world.config->fishes[0].fishConfig); }},
        {"a caught boss", QuestType::BOSS, 1, [](QuestWorld& w) { w.Catch(w.world.config->bossFishes[0].fishConfig); }},
        {"a hit that does not kill", QuestType::FISH, 0,
         [](QuestWorld& w) {
             FishBody fish;
             fish.fishConfig = &w.world.config->fishes[0].fishConfig;
             fish.lives = 3;
             w.State().fishDamageObservers.Notify([&](IFishDamageObserver& o) { o.OnFishDamage(1, fish); });
         }},
        {"an upgrade", QuestType::UPGRADE, 1, [](QuestWorld& w) { w.tracker.OnUpgrade(UpgradeType::Damage); }},
        {"a boat for an upgrade quest", QuestType::UPGRADE, 1,
         [](QuestWorld& w) { w.tracker.OnUpgrade(UpgradeType::NewBoat); }},
        {"a boat", QuestType::BOAT, 1, [](QuestWorld& w) { w.tracker.OnUpgrade(UpgradeType::NewBoat); }},
        {"no boat", QuestType::BOAT, 0, [](QuestWorld& w) { w.tracker.OnUpgrade(UpgradeType::Damage); }},
        {"a caught chest", QuestType::CHESTS, 1, [](QuestWorld& w) { w.tracker.OnChestCatch(); }},
        {"an opened item chest", QuestType::OPEN_CHEST_ITEMS, 1,
         [](QuestWorld& w) {
             PlayerChest chest;
             chest.chestConfig = &w.world.config->chests[1].chestConfig;
             w.tracker.OnChestClaim(chest);
         }},
        {"an opened money box", QuestType::OPEN_CHEST_ITEMS, 0,
         [](QuestWorld& w) {
             PlayerChest chest;
             chest.chestConfig = &w.world.config->chests[0].chestConfig;
             w.tracker.OnChestClaim(chest);
         }},
        {"a cleared slot", QuestType::EQUIP_ITEM, 1, [](QuestWorld& w) { w.State().EquipItem(nullptr, 2); }},
        {"a spin", QuestType::SPIN, 1, [](QuestWorld& w) { w.State().Spin(); }},
        {"a finished level", QuestType::LEVEL_COMPLETE, 1, [](QuestWorld& w) { w.tracker.OnLevelComplete(); }},
        {"friends", QuestType::FACEBOOK, 1, [](QuestWorld& w) { w.State().ConnectFacebook(); }},
        {"a rating", QuestType::RATE, 1, [](QuestWorld& w) { w.State().Rate(); }},
        {"a first catch worth 60", QuestType::REPUTATION, 60, [](QuestWorld& w) { w.tracker.OnReputation(60); }},
        {"a spin for a wheel quest nothing advances", QuestType::ROULETTE, 0, [](QuestWorld& w) { w.State().Spin(); }},
    };
    for (const auto& c : cases) {
        // A new world for each case keeps progress from carrying over. The goal of 1000 is far
        // above the largest expected value, 60, because solving the quest would move on and
        // questProgress would then belong to the next one.
        QuestWorld w(c.type, 1000);
        c.act(w);
        EXPECT_DOUBLE_EQ(w.State().questProgress, c.expected) << c.what;
    }
}

TEST(QuestTracker, AFourthKillingHitOfAThreeFishQuestCountsForTheNext) {
    QuestWorld w(QuestType::FISH, 3);
    // Hits one to three solve the first quest; the fourth finds the second fish quest current and
    // gives it 1.
    for (int i = 0; i < 4; ++i) w.Catch(w.world.config->fishes[0].fishConfig);
    EXPECT_EQ(w.State().questsSolved, 1);
    EXPECT_DOUBLE_EQ(w.State().questProgress, 1);
}

TEST(QuestTracker, TheEventThatSolvesAQuestDoesNotCountForTheNextOneAsWell) {
    // A boss counts for fish quests too, so this one catch solves the first quest and makes a boss
    // quest current while the same notification is still being handled.
    QuestWorld boss(QuestType::FISH, 1, QuestType::BOSS);
    boss.Catch(boss.world.config->bossFishes[0].fishConfig);
    EXPECT_EQ(boss.State().questsSolved, 1);
    EXPECT_DOUBLE_EQ(boss.State().questProgress, 0) << "the boss solved the fish quest only";

    // The same trap with a boat, which matches both an upgrade quest and a boat quest.
    QuestWorld boat(QuestType::UPGRADE, 1, QuestType::BOAT);
    boat.tracker.OnUpgrade(UpgradeType::NewBoat);
    EXPECT_EQ(boat.State().questsSolved, 1);
    EXPECT_DOUBLE_EQ(boat.State().questProgress, 0) << "the boat solved the upgrade quest only";
}

TEST(QuestTracker, HiringSetsATeamQuestToTheNumberHiredAndCountsEachEffectRowForUpgrades) {
    QuestWorld team(QuestType::TEAM, 10);
    // Old progress of 7 tells the two behaviours apart: setting gives 1, adding would give 8.
    team.State().questProgress = 7;
    team.State().RewardPearlResource(100);
    team.State().PurchaseMember(team.world.config->members[1]);
    EXPECT_DOUBLE_EQ(team.State().questProgress, 1) << "set to the number hired, not added to the old progress";

    QuestWorld upgrade(QuestType::UPGRADE, 10);
    upgrade.State().RewardPearlResource(100);
    upgrade.State().PurchaseMember(upgrade.world.config->members[1]);
    EXPECT_DOUBLE_EQ(upgrade.State().questProgress, 2) << "the diver has two effect rows";
}

TEST(QuestTracker, ANewQuestIsCreditedWithWhatThePlayerAlreadyHas) {
    QuestWorld w(QuestType::REPUTATION, 100);
    // Written straight to the field, so no notification reports it and only InitQuest can credit
    // it. A second credit would show 80, and the later 60 brings 40 up to the goal of 100.
    w.State().reputation = 40;
    w.tracker.InitQuest();
    EXPECT_DOUBLE_EQ(w.State().questProgress, 40);
    w.tracker.InitQuest();
    EXPECT_DOUBLE_EQ(w.State().questProgress, 40) << "credited once, not at every start";
    w.tracker.OnReputation(60);
    EXPECT_EQ(w.State().questsSolved, 1);
}

TEST(QuestTracker, WithEveryQuestSolvedNothingCounts) {
    QuestWorld w(QuestType::FISH, 1);
    // The chain has two quests, so 2 solved means there is no current quest; both a catch and
    // InitQuest must cope with that.
    w.State().questsSolved = 2;
    w.Catch(w.world.config->fishes[0].fishConfig);
    w.tracker.InitQuest();
    EXPECT_DOUBLE_EQ(w.State().questProgress, 0);
}

TEST(QuestTracker, LeavesEveryListWhenDestroyed) {
    test::TestWorld world;
    // Taken before the tracker exists, so the comparison holds even if the lists already have
    // observers of their own.
    const std::size_t before = world.state.fishDamageObservers.Size() + world.state.waveObservers.Size() +
                               world.state.questObservers.Size() + world.state.reputationObservers.Size();
    { QuestTracker tracker(world.state); }
    EXPECT_EQ(world.state.fishDamageObservers.Size() + world.state.waveObservers.Size() +
                  world.state.questObservers.Size() + world.state.reputationObservers.Size(),
              before);
}

}  // namespace
}  // namespace ruvi
