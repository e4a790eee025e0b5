/*
 * Fixes the order of lifecycle hooks by comparing a shared text log. Recorder components write
 * each hook into the log, and Step moves the scene on by one frame: starts first, then updates,
 * then the destroys that were asked for. Activation changes take effect at once, outside Step. The
 * log is declared before the scene because the recorders hold a reference to it and must not
 * outlive it.
 */
#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "recorder.h"

namespace ruvi {
namespace {

using test::Recorder;
using Log = std::vector<std::string>;

TEST(Lifecycle, CreatedEnabledStartedOnceUpdatedDisabledDestroyed) {
    Log log;
    {
        Scene scene;
        GameObject& a = scene.CreateObject("a");
        a.AddComponent<Recorder>(log, "a");
        // Without a build function the object is live at once, so both hooks have run by the time
        // AddComponent returns.
        EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable"}));
        scene.Step(0.1f);
        scene.Step(0.1f);
        a.SetActive(false);
        scene.Step(0.1f);
        a.SetActive(true);
        // Enabled a second time, the component gets OnEnable and Update but no second Start.
        scene.Step(0.1f);
        scene.Destroy(a);
        EXPECT_EQ(log.back(), "a:Update") << "destroy waits for the end of the frame";
        // The object gets no Update in the frame that removes it, only OnDisable and OnDestroy.
        scene.Step(0.1f);
    }
    // Compared after the scene has gone, so a second OnDestroy from its teardown would show up
    // here.
    EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:Update", "a:OnDisable", "a:OnEnable",
                        "a:Update", "a:OnDisable", "a:OnDestroy"}));
}

TEST(Lifecycle, BuildFunctionRunsBeforeAwakeAndEveryAwakeBeforeAnyStart) {
    Log log;
    Scene scene;
    // While the build function runs nothing wakes, not even the child created inside it. Once it
    // returns, the root wakes first and then the child.
    scene.CreateObject("root", nullptr, [&](GameObject& root) {
        root.AddComponent<Recorder>(log, "root");
        log.push_back("built root");
        GameObject& child = scene.CreateObject("child", &root);
        child.AddComponent<Recorder>(log, "child");
    });
    scene.CreateObject("other").AddComponent<Recorder>(log, "other");
    scene.Step(0.1f);
    EXPECT_EQ(log, (Log{"built root", "root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable", "other:Awake",
                        "other:OnEnable", "root:Start", "child:Start", "other:Start", "root:Update", "child:Update",
                        "other:Update"}));
}

TEST(Lifecycle, ChildrenOfInactiveParentsWaitForActivation) {
    Log log;
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    // Switched off before the child exists, so the child is born inactive in the hierarchy though
    // its own switch is on.
    parent.SetActive(false);
    GameObject& child = scene.CreateObject("child", &parent);
    child.AddComponent<Recorder>(log, "child");
    scene.Step(0.1f);
    EXPECT_TRUE(log.empty()) << "no Awake while the parent is inactive";
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());

    parent.SetActive(true);
    scene.Step(0.1f);
    // An inactive child stays untouched when the parent is switched off and on.
    child.SetActive(false);
    // The child's own switch is off now, so turning the parent off and on adds nothing to the log
    // after its single OnDisable.
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(log, (Log{"child:Awake", "child:OnEnable", "child:Start", "child:Update", "child:OnDisable"}));
}

// A screen that puts a part away while it is itself being hidden: the part still hears that it
// is off, and hears it is on again when shown next.
TEST(Lifecycle, AChildSwitchedOffInItsParentsOnDisableIsDisabledAndLaterEnabledAgain) {
    Log log;
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent);
    auto& screen = parent.AddComponent<Recorder>(log, "parent");
    auto& part = child.AddComponent<Recorder>(log, "child");
    // Runs in the middle of the parent's deactivation, before the child has been told. The child
    // must then hear OnDisable exactly once, neither skipped because its switch is already off nor
    // told twice.
    screen.onDisable = [&] { child.SetActive(false); };
    log.clear();

    parent.SetActive(false);
    EXPECT_EQ(log, (Log{"parent:OnDisable", "child:OnDisable"}));
    EXPECT_FALSE(part.IsActiveAndEnabled());
    // Does not enable the child yet, as its own switch is still off; the next line does.
    parent.SetActive(true);
    child.SetActive(true);
    EXPECT_EQ(log, (Log{"parent:OnDisable", "child:OnDisable", "parent:OnEnable", "child:OnEnable"}));
}

// Every Start of a frame runs before its first Update, so the new object starts ahead of the
// spawner's second Update.
TEST(Lifecycle, ObjectsCreatedDuringUpdateStartNextFrame) {
    Log log;
    Scene scene;
    GameObject& spawner = scene.CreateObject("spawner");
    auto& rec = spawner.AddComponent<Recorder>(log, "spawner");
    rec.onUpdate = [&] {
        // The first Step is frame 1, so the object is made once and not again in the second frame.
        if (scene.Time().frameCount == 1) scene.CreateObject("made").AddComponent<Recorder>(log, "made");
    };
    scene.Step(0.1f);
    scene.Step(0.1f);
    EXPECT_EQ(log, (Log{"spawner:Awake", "spawner:OnEnable", "spawner:Start", "spawner:Update", "made:Awake",
                        "made:OnEnable", "made:Start", "spawner:Update", "made:Update"}));
}

TEST(Lifecycle, ObjectDestroyedDuringUpdateIsSkippedThenGoesAtTheEndOfTheFrame) {
    Log log;
    Scene scene;
    GameObject& killer = scene.CreateObject("killer");
    GameObject& victim = scene.CreateObject("victim");
    GameObject& child = scene.CreateObject("child", &victim);
    auto& k = killer.AddComponent<Recorder>(log, "killer");
    victim.AddComponent<Recorder>(log, "victim");
    child.AddComponent<Recorder>(log, "child");
    scene.Step(0.1f);
    log.clear();
    k.onUpdate = [&] {
        // The victim comes after the killer in update order, so marking it here is enough to skip
        // its Update, and its child's, in this same frame.
        scene.Destroy(victim);
        scene.Destroy(victim);  // a second call changes nothing
    };
    Handle<GameObject> handle(&child);
    scene.Step(0.1f);
    // The whole subtree is disabled before any of it is destroyed, and parents go before children
    // in both passes.
    EXPECT_EQ(log, (Log{"killer:Update", "victim:OnDisable", "child:OnDisable", "victim:OnDestroy", "child:OnDestroy"}));
    EXPECT_FALSE(handle) << "the handle notices the child is gone";
    EXPECT_EQ(scene.Roots().size(), 1u);
    EXPECT_EQ(scene.ObjectCount(), 1u);
}

TEST(Lifecycle, DestroyDuringOnDestroyIsFlushedInTheSameFrame) {
    Log log;
    Scene scene;
    GameObject& first = scene.CreateObject("first");
    GameObject& second = scene.CreateObject("second");
    // Queues a destroy while the destroys of this frame are being carried out. The single Step
    // below must therefore go on until no request is left.
    first.AddComponent<Recorder>(log, "first").onDestroy = [&] { scene.Destroy(second); };
    second.AddComponent<Recorder>(log, "second");
    scene.Destroy(first);
    scene.Step(0.1f);
    EXPECT_EQ(scene.ObjectCount(), 0u);
    EXPECT_EQ(log.back(), "second:OnDestroy");
}

TEST(Lifecycle, DelayedDestroyUsesGameTime) {
    Scene scene;
    GameObject& o = scene.CreateObject("o");
    Handle<GameObject> h(&o);
    scene.Destroy(o, 1.0f);
    // Nine steps make 0.9 s, short of the delay of 1 s. The paused step adds nothing, and the
    // tenth running step reaches it.
    for (int i = 0; i < 9; ++i) scene.Step(0.1f);
    EXPECT_TRUE(h);
    scene.Pause();
    scene.Step(0.1f);
    EXPECT_TRUE(h) << "paused time does not count";
    scene.Resume();
    scene.Step(0.1f);
    EXPECT_FALSE(h);
}

TEST(Lifecycle, DisablingOnlyTheComponent) {
    Log log;
    Scene scene;
    auto& rec = scene.CreateObject("o").AddComponent<Recorder>(log, "o");
    // Awake and OnEnable have already run, but no Step has, so Start is still owed. It waits for
    // the first frame in which the component is enabled.
    rec.SetEnabled(false);
    scene.Step(0.1f);
    rec.SetEnabled(true);
    scene.Step(0.1f);
    EXPECT_EQ(log, (Log{"o:Awake", "o:OnEnable", "o:OnDisable", "o:OnEnable", "o:Start", "o:Update"}));
}

TEST(Lifecycle, ReparentingUnderAnInactiveObjectDisables) {
    Log log;
    Scene scene;
    GameObject& hidden = scene.CreateObject("hidden");
    hidden.SetActive(false);
    GameObject& o = scene.CreateObject("o");
    o.AddComponent<Recorder>(log, "o");
    // Moving under an inactive parent disables at once, and moving back to the root enables again.
    // Without a Step there is no Start in the log.
    o.SetParent(&hidden);
    o.SetParent(nullptr);
    EXPECT_EQ(log, (Log{"o:Awake", "o:OnEnable", "o:OnDisable", "o:OnEnable"}));
    // An object cannot be its own parent: the call is refused and returns false.
    EXPECT_FALSE(hidden.SetParent(&hidden));
}

}  // namespace
}  // namespace ruvi
