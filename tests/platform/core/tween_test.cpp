/*
 * Drives the tween system through a real scene and checks the values, timing and callbacks that
 * come out. The fixture owns one scene with one object. Tests create tweens through the scene's
 * manager, advance time with scene.Step, then read the object's transform or the tween handle.
 * Steps of 0.1 s divide the durations evenly, so expected values can be worked out by hand. Tests
 * that check a value midway set a linear ease, because the default curve is OutQuad.
 */
#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/core/tween_node.h"

namespace ruvi {
namespace {

struct Tweens : ::testing::Test {
    Scene scene;
    // Both references point into `scene`, so it has to be declared, and therefore built, before
    // them.
    GameObject& fish = scene.CreateObject("fish");
    TweenManager& tweens = scene.Tweens();
    void Steps(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) scene.Step(dt);
    }
};

TEST(Ease, CurvesMeetTheirKnownPoints) {
    struct Case {
        Ease ease;
        float at;
        float expected;
    };
    // Out curves mirror the In ones: OutCubic at 0.5 is 1 - 0.5^3 = 0.875 and OutQuad is 1 - 0.5^2
    // = 0.75. Linear at 1.5 expects 1, so progress past the end is clamped.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},    {Ease::InCubic, 0.5f, 0.125f}, {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::OutQuad, 0.5f, 0.75f},  {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::OutBounce, 1.0f, 1.0f},
        {Ease::InCubic, 0.0f, 0.0f},   {Ease::OutCubic, 1.0f, 1.0f},  {Ease::Linear, 1.5f, 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.at), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.at;
    }
    EXPECT_EQ(DEFAULT_EASE, Ease::OutQuad);
}

TEST_F(Tweens, MoveReachesTheEndOnTimeAndCapturesItsStartWhenItStarts) {
    fish.GetTransform().SetPosition({1, 0, 0});
    Tween t = tweens.Move(fish, {3, 4, -1}, 0.4f).SetEase(Ease::Linear);
    fish.GetTransform().SetPosition({2, 0, 0});  // before the tween pass: this is the start
    scene.Step(0.1f);
    // A quarter of the time has passed: x = 2 + 0.25 * (3 - 2) = 2.25. A start captured at
    // creation, x = 1, would give 1.5 instead.
    EXPECT_NEAR(fish.GetTransform().Position().x, 2.25f, 1e-5f);
    EXPECT_NEAR(fish.GetTransform().Position().y, 1.0f, 1e-5f);
    Steps(2);
    EXPECT_TRUE(t.IsActive());
    scene.Step(0.1f);
    EXPECT_FALSE(t.IsActive());
    // Compared exactly: the last step must land on the end value itself, not merely near it.
    EXPECT_EQ(fish.GetTransform().Position(), (Vec3{3, 4, -1}));
}

TEST_F(Tweens, ScalePerAxisKeepsTheOtherAxes) {
    fish.GetTransform().SetLocalScale({-1, 1, 1});
    tweens.ScaleY(fish, 1.5f, 0.2f);
    Steps(2);
    // The mirrored x of -1 must survive a tween of y alone; the uniform Scale below then
    // overwrites all three axes.
    EXPECT_EQ(fish.GetTransform().LocalScale(), (Vec3{-1, 1.5f, 1}));
    tweens.Scale(fish, 0.5f, 0.1f);
    Steps(1);
    EXPECT_EQ(fish.GetTransform().LocalScale(), (Vec3{0.5f, 0.5f, 0.5f}));
}

TEST_F(Tweens, JumpRisesInTheMiddleAndLandsOnTheEnd) {
    tweens.Jump(fish, {4, 0, 0}, 2.0f, 1, 1.0f).SetEase(Ease::Linear);
    Steps(5);
    EXPECT_NEAR(fish.GetTransform().Position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(fish.GetTransform().Position().y, 2.0f, 1e-4f) << "peak of the hop at half way";
    Steps(5);
    EXPECT_NEAR(fish.GetTransform().Position().y, 0.0f, 1e-4f);
    EXPECT_NEAR(fish.GetTransform().Position().x, 4.0f, 1e-4f);
}

TEST_F(Tweens, PausedGameTimeHoldsTweens) {
    Tween t = tweens.MoveX(fish, 1.0f, 0.2f);
    scene.Pause();
    // These steps cover 0.5 s, more than the 0.2 s duration, so a tween that ignored the pause
    // would already have finished.
    Steps(5);
    EXPECT_EQ(fish.GetTransform().Position().x, 0.0f);
    scene.Resume();
    Steps(2);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(fish.GetTransform().Position().x, 1.0f);
}

TEST_F(Tweens, SequenceRunsAppendJoinInsertIntervalAndCallbacksInTimeOrder) {
    std::vector<std::string> log;
    auto note = [&](std::string what) {
        // `what` is copied because the callback outlives this call, while the frame number is read
        // when the callback fires.
        return [&log, what, this] { log.push_back(what + "@" + std::to_string(scene.Time().frameCount)); };
    };
    Sequence s = tweens.NewSequence();
    s.Append(tweens.ScaleX(fish, 0.7f, 0.2f).SetEase(Ease::Linear).OnComplete(note("squashed")));
    s.Join(tweens.ScaleY(fish, 1.5f, 0.2f).SetEase(Ease::Linear));
    s.Append(tweens.ScaleX(fish, 1.0f, 0.2f).SetEase(Ease::Linear));
    s.AppendInterval(0.3f);
    s.AppendCallback(note("end"));
    s.InsertCallback(0.1f, note("inserted"));
    s.Insert(0.0f, tweens.MoveY(fish, 1.0f, 0.1f));
    s.OnComplete(note("complete"));
    // Only appended items lengthen the sequence here: 0.2 + 0.2 + 0.3 = 0.7 s. The joined and
    // inserted tweens fit inside that span.
    EXPECT_NEAR(s.Duration(), 0.7f, 1e-6f);

    scene.Step(0.1f);
    EXPECT_NEAR(fish.GetTransform().LocalScale().x, 0.85f, 1e-5f);
    EXPECT_NEAR(fish.GetTransform().LocalScale().y, 1.25f, 1e-5f) << "joined: runs beside the first";
    EXPECT_NEAR(fish.GetTransform().Position().y, 1.0f, 1e-5f);
    scene.Step(0.1f);
    scene.Step(0.1f);
    EXPECT_NEAR(fish.GetTransform().LocalScale().x, 0.85f, 1e-4f) << "second half starts from 0.7";
    Steps(4);
    // With 0.1 s steps the frame number is the time in tenths: 0.1 s is frame 1 and 0.7 s is frame
    // 7. At equal times, the appended callback precedes the sequence's own completion.
    EXPECT_EQ(log, (std::vector<std::string>{"inserted@1", "squashed@2", "end@7", "complete@7"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Tweens, KillWithoutCompletingLeavesValuesWhereTheyAre) {
    Sequence s = tweens.NewSequence();
    bool called = false;
    s.Append(tweens.ScaleX(fish, 0.0f, 1.0f).SetEase(Ease::Linear)).AppendCallback([&] { called = true; });
    Steps(5);
    s.Kill();
    Steps(10);
    EXPECT_NEAR(fish.GetTransform().LocalScale().x, 0.5f, 1e-5f);
    EXPECT_FALSE(called);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Tweens, KillWithCompletingJumpsToTheEndAndFiresWhatIsLeft) {
    Sequence s = tweens.NewSequence();
    std::vector<int> order;
    s.Append(tweens.ScaleX(fish, 0.0f, 1.0f)).AppendCallback([&] { order.push_back(1); });
    // The callbacks sit at 1 s and 2 s, both still ahead when the kill comes at 0.1 s, so it has
    // to fire them in time order and the completion last.
    s.AppendInterval(1.0f).AppendCallback([&] { order.push_back(2); }).OnComplete([&] { order.push_back(3); });
    scene.Step(0.1f);
    s.Kill(true);
    EXPECT_EQ(fish.GetTransform().LocalScale().x, 0.0f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    s.Kill(true);
    EXPECT_EQ(order.size(), 3u) << "a killed tween stays dead";
}

TEST_F(Tweens, KillingAnItemKillsItsSequence) {
    Tween item = tweens.ScaleX(fish, 0.0f, 1.0f);
    Sequence s = tweens.NewSequence();
    s.Append(item);
    item.Kill();
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Tweens, FreedTargetEndsTheSequenceWithoutItsCallbacks) {
    bool called = false;
    Sequence s = tweens.NewSequence();
    s.Append(tweens.Scale(fish, 0.2f, 1.0f)).AppendCallback([&] { called = true; });
    scene.Destroy(fish);
    // 1.2 s outlasts the 1 s tween, so the callback would have had time to run had the sequence
    // survived its target.
    Steps(12);
    EXPECT_FALSE(called);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(Tweens, DelayedCallZeroRunsInTheFirstTweenPass) {
    int calls = 0;
    tweens.DelayedCall(0.0f, [&] { ++calls; });
    Sequence four = tweens.DelayedCall(4.0f, [&] { calls += 10; });
    scene.Step(0.1f);
    EXPECT_EQ(calls, 1);
    // One step plus these 39 makes 40 * 0.1 = 4 s, just enough for the second call.
    Steps(39);
    EXPECT_EQ(calls, 11);
    EXPECT_FALSE(four.IsActive());
}

TEST_F(Tweens, DelayAndYoyoLoops) {
    // Two yoyo loops are one trip out and one back: 0.2 s waiting at 0, 0.2 s up to 1 and 0.2 s
    // back to 0, so the tween ends where it began.
    Tween t = tweens.MoveX(fish, 1.0f, 0.2f).SetEase(Ease::Linear).SetDelay(0.2f).SetLoops(2, true);
    Steps(2);
    EXPECT_EQ(fish.GetTransform().Position().x, 0.0f);
    Steps(2);
    EXPECT_NEAR(fish.GetTransform().Position().x, 1.0f, 1e-5f);
    Steps(2);
    EXPECT_NEAR(fish.GetTransform().Position().x, 0.0f, 1e-5f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(Tweens, KillTweensOfAnObject) {
    tweens.MoveX(fish, 5.0f, 1.0f);
    GameObject& other = scene.CreateObject("other");
    Tween kept = tweens.MoveX(other, 5.0f, 1.0f);
    // The result counts the tweens killed, and `true` moves them to their end values at once,
    // without a scene step.
    EXPECT_EQ(tweens.KillTweensOf(fish, true), 1);
    EXPECT_EQ(fish.GetTransform().Position().x, 5.0f);
    EXPECT_TRUE(kept.IsActive());
}

}  // namespace
}  // namespace ruvi
