/*
 * Drives the fisherman's clock in a simulated scene with scripted random draws and checks when he
 * pulls, what he catches and how long he waits next. A pull is recognised by its sound, a catch
 * first by a chest object hanging in the scene and about four seconds later by an entry in the
 * player's chests. Long waits are passed in one-second frames and the moments around a pull in
 * small ones.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/animator.h"
#include "scene/chest_template_factory.h"
#include "scene/fisher.h"
#include "scene/scene_world.h"

namespace ruvi::test {
namespace {

class FisherTest : public ::testing::Test {
protected:
    // Held by pointer because each test builds its world through Make, which lets it edit the
    // config first and lets one test start over with a new world.
    std::unique_ptr<SceneWorld> world;

    void Make(const std::function<void(GlobalConfig&)>& edit = {}) {
        world = std::make_unique<SceneWorld>(edit);
        world->StopSpawners();
    }
    Fisher& fisher() { return *world->built.fisher; }
    // Chest copies hanging on the hook.
    int Hanging(const ChestTemplate& chest) const {
        // A hanging chest is a root object of the scene named after its config, not a child of the
        // hook. Objects already marked as destroyed are left out.
        int n = 0;
        for (const GameObject* root : world->scene->Roots()) {
            n += root->Name() == ChestTemplateName(chest.chestConfig) && !root->IsDestroyed() ? 1 : 0;
        }
        return n;
    }
    // Gives the player chests directly, without a pull. Each one points into the current world's
    // config, so the template must come from that world.
    void Hold(int count, const ChestTemplate& chest) {
        for (int i = 0; i < count; ++i) {
            auto held = std::make_shared<PlayerChest>();
            held->chestConfig = &chest.chestConfig;
            world->state.AddChest(held, false);
        }
    }
    void Seconds(int seconds) {
        for (int i = 0; i < seconds; ++i) world->Frame(1);
    }
};

TEST_F(FisherTest, BeforeTheFirstClaimedQuestTheFishermanNeverPulls) {
    Make();
    // 200 seconds pass, far beyond the first wait, yet the timer keeps its full value: the clock
    // does not even count down.
    for (int i = 0; i < 20; ++i) world->Frame(10);
    EXPECT_FLOAT_EQ(fisher().clock.timer, FisherClock::FIRST_WAIT);
    EXPECT_EQ(world->SoundsNamed("pull"), 0);
    EXPECT_TRUE(world->state.playerChests.empty());
}

TEST_F(FisherTest, AfterFifteenSecondsHePullsAndTheChestIsThePlayersFourSecondsLater) {
    Make();
    world->state.questsClaimed = 1;
    const ChestTemplate& first = world->config.chests[0];
    Seconds(14);
    // Runs 63 of the second's 64 frames, stopping one frame short of 15 s, so the next single
    // frame must be the one that pulls.
    world->Run(1 - SceneWorld::FRAME);
    EXPECT_EQ(world->SoundsNamed("pull"), 0);
    world->Frame();  // small frames from here: a delay counts the frame it was made in
    EXPECT_EQ(world->SoundsNamed("pull"), 1);
    EXPECT_FLOAT_EQ(world->LastVolume("pull"), 1);
    EXPECT_FLOAT_EQ(fisher().clock.timer, FisherClock::WAIT_MIN);  // the scripted draw: 62 s, no chests held yet
    EXPECT_EQ(Hanging(first), 1);
    world->Frame();
    EXPECT_EQ(fisher().GetGameObject().GetComponent<Animator>()->CurrentState(), "pull");
    // Brackets the four-second delay: just over 3.9 s after the pull the chest is still on the
    // hook, and the next 0.2 s take it past 4 s.
    world->Run(3.9f);
    EXPECT_TRUE(world->state.playerChests.empty());
    world->Run(0.2f);
    ASSERT_EQ(world->state.playerChests.size(), 1u);
    const PlayerChest& caught = *world->state.playerChests[0];
    EXPECT_EQ(caught.chestConfig, &first.chestConfig);
    EXPECT_FLOAT_EQ(caught.time, first.chestConfig.openTime);
    EXPECT_EQ(Hanging(first), 0);
}

TEST_F(FisherTest, TheWaitGrowsWithTheChestsHeld) {
    Make();
    world->state.questsClaimed = 1;
    Hold(4, world->config.chests[1]);
    // Fixes the next wait drawn, before the chests held stretch it.
    world->random.QueueFloat(100);
    Seconds(15);
    EXPECT_FLOAT_EQ(fisher().clock.timer, 300);  // 100 x (1 + 0.5 x 4)
}

TEST_F(FisherTest, AtTheChestLimitThePullStillPlaysButBringsNothing) {
    struct Case {
        // Case{0, 8} fills the default limit; Case{3, 3} shows that a lower limit from the
        // settings is obeyed.
        int limit;  // 0: the default of 8
        int held;
    };
    for (const Case c : {Case{0, 8}, Case{3, 3}}) {
        SCOPED_TRACE(c.held);
        Make();
        if (c.limit > 0) world->rules.settings.Set("max_chests", c.limit);
        world->state.questsClaimed = 1;
        Hold(c.held, world->config.chests[1]);
        Seconds(15);
        EXPECT_EQ(world->SoundsNamed("pull"), 1);
        EXPECT_EQ(Hanging(world->config.chests[0]), 0);
        // Longer than the four seconds a catch needs, so a chest on its way would have arrived.
        world->Run(5);
        EXPECT_EQ(world->state.playerChests.size(), static_cast<std::size_t>(c.held));
    }
}

TEST_F(FisherTest, AKindAtItsOwnLimitIsNotCaughtAndTheWaitRestarts) {
    Make([](GlobalConfig& config) { config.chests[0].chestConfig.maxChests = 2; });
    world->state.questsClaimed = 1;
    Hold(2, world->config.chests[0]);
    Seconds(15);
    EXPECT_EQ(world->SoundsNamed("pull"), 1);
    EXPECT_EQ(Hanging(world->config.chests[0]), 0);
    // Two chests are held, so the factor is 1 + 0.5 x 2 = 2, even though nothing was caught.
    EXPECT_FLOAT_EQ(fisher().clock.timer, FisherClock::WAIT_MIN * 2);
}

TEST_F(FisherTest, EarlyChestsHoldOnlyTheFirstItem) {
    Make([](GlobalConfig& config) {
        config.chests[0].chestConfig.min = 1;
        config.chests[0].chestConfig.max = 3;
    });
    world->state.questsClaimed = 2;
    // The draw sets the number of items: from min 1 and max 3 it can be 1 or 2. The 2 gives two
    // items, both with index 0.
    world->random.QueueInt(2);  // between min and max, max excluded
    Seconds(15);
    world->Run(4.1f);
    ASSERT_EQ(world->state.playerChests.size(), 1u);
    EXPECT_EQ(world->state.playerChests[0]->items, (std::vector<int>{0, 0}));
}

TEST_F(FisherTest, TheFifthQuestBringsTheTutorialChestAfterFifteenSecondsOnce) {
    Make();
    world->state.questsClaimed = 5;
    // Left alone, this would bring a pull after three seconds. The fifth quest sets the timer back
    // to 15, and the same one-second frame then takes it to 14.
    fisher().clock.timer = 3;
    world->Frame(1);
    EXPECT_TRUE(world->state.tutorial.Tutorial5_Spawned);
    EXPECT_FLOAT_EQ(fisher().clock.timer, FisherClock::FIRST_WAIT - 1);
    Seconds(14);
    EXPECT_EQ(Hanging(world->config.chests[3]), 1);
    world->Run(4.1f);
    ASSERT_EQ(world->state.playerChests.size(), 1u);
    EXPECT_EQ(world->state.playerChests[0]->chestConfig, &world->config.chests[3].chestConfig);

    // While that Items chest is held he waits in steps of 15 s without pulling.
    const int pulls = world->SoundsNamed("pull");
    // The timer runs out within the next one-second frame, so it must show a fresh wait while the
    // count of pulls stays the same.
    fisher().clock.timer = 0.5f;
    Seconds(1);
    EXPECT_FLOAT_EQ(fisher().clock.timer, FisherClock::FIRST_WAIT);
    EXPECT_EQ(world->SoundsNamed("pull"), pulls);
}

}  // namespace
}  // namespace ruvi::test
