/*
 * Checks that ScenePause keeps its reasons apart: the scene goes on, and calls its resume
 * callback, only once no reason is held.
 */
#include "services/scene_pause.h"

#include <gtest/gtest.h>

#include "platform/core/scene.h"

namespace ruvi {
namespace {

TEST(ScenePause, TheGameGoesOnOnlyWhenTheLastReasonIsLifted) {
    Scene scene;
    ScenePause pause(scene);
    int resumed = 0;
    scene.AddResumeCallback([&] { ++resumed; });
    pause.Pause();  // a video starts
    pause.Hold(PauseReason::Player);
    EXPECT_TRUE(pause.HeldForPlayer());
    pause.Resume();  // the video ends
    EXPECT_TRUE(scene.IsPaused()) << "the player's pause still holds";
    EXPECT_EQ(resumed, 0);
    // The window's reason is added before the player's is lifted, so one is held throughout and no
    // resume may slip in between.
    pause.Hold(PauseReason::Window);
    pause.Lift(PauseReason::Player);
    EXPECT_TRUE(scene.IsPaused());
    pause.Lift(PauseReason::Window);
    EXPECT_FALSE(scene.IsPaused());
    EXPECT_EQ(resumed, 1);
    pause.Lift(PauseReason::Window);
    EXPECT_EQ(resumed, 1) << "lifting a reason not held does nothing";
}

TEST(ScenePause, PausedFramesStillRunButGameTimeStands) {
    Scene scene;
    ScenePause pause(scene);
    pause.Hold(PauseReason::Player);
    // The paused step counts as frame 1 but adds no time, so after the second step the clock shows
    // 0.5 and not 1.0.
    scene.Step(0.5f);
    EXPECT_EQ(scene.Time().time, 0.0);
    EXPECT_EQ(scene.Time().frameCount, 1);
    pause.Lift(PauseReason::Player);
    scene.Step(0.5f);
    EXPECT_DOUBLE_EQ(scene.Time().time, 0.5);
}

}  // namespace
}  // namespace ruvi
