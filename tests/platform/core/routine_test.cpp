/*
 * Tests coroutines owned by a component, delayed calls owned by the scene, and the pause that
 * affects both. A routine runs up to its first wait when started and is then resumed from Step.
 * Log entries carry the frame number, which goes on counting while paused, so the expected strings
 * show exactly when something ran. Timed waits use game time and stand still during a pause; waits
 * for a frame do not.
 */
#include <gtest/gtest.h>

#include "platform/core/scene.h"

namespace ruvi {
namespace {

// Keeps a log of when its routine steps, by frame number.
class Ticker : public Component {
public:
    std::vector<std::string> log;

    // Never finishes by itself: it ends when it is stopped or its object is deactivated or
    // destroyed. The wait comes first, so starting it logs nothing.
    Routine Every(float seconds) {
        for (;;) {
            co_await WaitSeconds{seconds};
            log.push_back("tick@" + std::to_string(GetScene().Time().frameCount));
        }
    }
    Routine Frames() {
        log.push_back("a@" + std::to_string(GetScene().Time().frameCount));
        co_await WaitFrame{};
        log.push_back("b@" + std::to_string(GetScene().Time().frameCount));
        co_await WaitFrame{};
        log.push_back("c@" + std::to_string(GetScene().Time().frameCount));
    }
};

struct Routines : ::testing::Test {
    // Members are built in this order, and the object and ticker below need the scene to exist
    // first.
    Scene scene;
    GameObject& object = scene.CreateObject("ticker");
    Ticker& ticker = object.AddComponent<Ticker>();
    void Steps(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) scene.Step(dt);
    }
};

TEST_F(Routines, WaitFrameRunsUntilTheFirstWaitAtOnceThenOncePerFrame) {
    scene.Step(0.1f);
    ticker.StartRoutine(ticker.Frames());
    EXPECT_EQ(ticker.log, (std::vector<std::string>{"a@1"}));
    Steps(3);
    EXPECT_EQ(ticker.log, (std::vector<std::string>{"a@1", "b@2", "c@3"}));
    // A routine that has run to its end is dropped from the scene's count.
    EXPECT_EQ(scene.Routines().Count(), 0u);
}

TEST_F(Routines, WaitSecondsCountsFromTheNextFrame) {
    ticker.StartRoutine(ticker.Every(0.3f));
    Steps(7);
    // Frames 1 to 3 add up to 0.3 s. The second wait then begins with frame 4 and ends in frame 6.
    EXPECT_EQ(ticker.log, (std::vector<std::string>{"tick@3", "tick@6"}));
}

TEST_F(Routines, SixtyFramesPerSecondMakeOneSecond) {
    ticker.StartRoutine(ticker.Every(1.0f));
    // Sixty float steps of 1/60 need not sum to exactly 1, yet the wait must end in frame 60 and
    // not slip to 61.
    Steps(60, 1.0f / 60.0f);
    EXPECT_EQ(ticker.log, (std::vector<std::string>{"tick@60"}));
}

TEST_F(Routines, PauseHoldsTimedWaitsButNotFrameWaits) {
    ticker.StartRoutine(ticker.Every(0.2f));
    scene.Pause();
    Steps(5);
    EXPECT_TRUE(ticker.log.empty());
    ticker.StartRoutine(ticker.Frames());
    Steps(2);
    EXPECT_EQ(ticker.log, (std::vector<std::string>{"a@5", "b@6", "c@7"}));
    scene.Resume();
    Steps(2);
    // None of the 0.2 s had passed during the seven paused frames, so frames 8 and 9 supply all of
    // it.
    EXPECT_EQ(ticker.log.back(), "tick@9");
}

TEST_F(Routines, StopOneOrAll) {
    const RoutineId slow = ticker.StartRoutine(ticker.Every(0.5f));
    ticker.StartRoutine(ticker.Every(0.1f));
    ticker.StopRoutine(slow);
    Steps(5);
    // One tick per step from the 0.1 s routine. Had the slow one survived, it would have added a
    // sixth entry in frame 5.
    EXPECT_EQ(ticker.log.size(), 5u);
    ticker.StopAllRoutines();
    Steps(5);
    EXPECT_EQ(ticker.log.size(), 5u);
}

TEST_F(Routines, DeactivatingTheObjectStopsItsRoutinesAndDestroyFreesThem) {
    ticker.StartRoutine(ticker.Every(0.1f));
    object.SetActive(false);
    Steps(3);
    EXPECT_TRUE(ticker.log.empty());
    EXPECT_EQ(ticker.StartRoutine(ticker.Every(0.1f)), 0u) << "an inactive object starts no routine";
    object.SetActive(true);
    ticker.StartRoutine(ticker.Every(0.1f));
    scene.Destroy(object);
    Steps(2);
    EXPECT_EQ(scene.Routines().Count(), 0u);
}

TEST(DelayedCalls, RunAfterGameTimeAndSkipPause) {
    Scene scene;
    std::vector<std::string> log;
    scene.After(0.25f, [&] { log.push_back("after@" + std::to_string(scene.Time().frameCount)); });
    scene.Step(0.1f);
    scene.Pause();
    scene.NextFrame([&] { log.push_back("next@" + std::to_string(scene.Time().frameCount)); });
    scene.Step(0.1f);
    scene.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"next@2"})) << "next-frame calls run while paused";
    scene.Resume();
    scene.Step(0.1f);
    scene.Step(0.1f);
    // Frame 1 gives 0.1 s and frames 2 and 3 are paused. Frame 4 makes 0.2 s and frame 5 makes 0.3
    // s, the first total past 0.25.
    EXPECT_EQ(log, (std::vector<std::string>{"next@2", "after@5"}));
}

TEST(DelayedCalls, CancelledAndOwnerlessCallsDoNotRun) {
    Scene scene;
    int calls = 0;
    const DelayedCallId id = scene.After(0.1f, [&] { ++calls; });
    scene.CancelCall(id);
    GameObject& owner = scene.CreateObject("owner");
    // The last argument ties the call to an owner. The owner goes at the end of the first step,
    // before the call is due in the second.
    scene.After(0.2f, [&] { ++calls; }, &owner);
    scene.Destroy(owner);
    for (int i = 0; i < 5; ++i) scene.Step(0.1f);
    EXPECT_EQ(calls, 0);
}

TEST(Pause, ResumeRunsResumeCallbacksInOrder) {
    Scene scene;
    std::vector<int> order;
    scene.AddResumeCallback([&] { order.push_back(1); });
    scene.AddResumeCallback([&] { order.push_back(2); });
    scene.Pause();
    EXPECT_TRUE(scene.IsPaused());
    scene.Step(0.5f);
    EXPECT_EQ(scene.Time().deltaTime, 0.0f);
    EXPECT_EQ(scene.Time().unscaledDeltaTime, 0.5f);
    scene.Resume();
    // The callbacks ran inside Resume itself; no Step was needed.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FALSE(scene.IsPaused());
}

}  // namespace
}  // namespace ruvi
