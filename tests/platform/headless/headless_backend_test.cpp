/*
 * Runs the whole engine on a backend without window or sound device and checks what a frame does.
 * The fixture steps time by a fixed 0.02 seconds, so frame counts and results are repeatable.
 * Pointer input is scripted on the backend first and takes effect when the engine runs frames,
 * where components read it and move. Sounds and opened links end up in recorders that the tests
 * inspect afterwards.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace ruvi {
namespace {

const std::string ART = std::string(RUVI_SOURCE_DIR) + "/assets/art";

// Follows the pointer in the world and counts fish it touches, like the catcher.
class Catcher : public Component {
public:
    int hits = 0;
    std::vector<Vec2> pressedAt;

protected:
    void Update(float) override {
        Input& input = GetScene().GetInput();
        const Camera* camera = Camera::Main(GetScene());
        // The camera is used without a null check, so the scene must hold one; the fixture creates
        // it.
        const Vec3 world = camera->ScreenToWorldPoint(input.PointerPosition());
        // Noted on the frame the pointer goes down, so a whole swipe adds one entry, its starting
        // point.
        if (input.PointerDown()) pressedAt.push_back(world.Xy());
        GetTransform().SetPosition({world.x, world.y, 0});
    }
    void OnTriggerEnter2D(Collider2D&) override { ++hits; }
};

struct Headless : ::testing::Test {
    // Declared before the engine, which is built from it; scene in turn is taken from the engine.
    // Members are initialised in this order and destroyed in reverse.
    HeadlessBackend backend{HeadlessOptions{ART, "com.ruvi.test", 540, 960, 0.02f, 42}};
    Engine engine{backend};
    Scene& scene = engine.GetScene();
    Headless() { scene.CreateObject("Main Camera").AddComponent<Camera>(); }
};

TEST_F(Headless, FixedStepAndRunForSeconds) {
    // One second at 0.02 per frame is 50 frames.
    EXPECT_EQ(engine.Run(1.0), 50);
    EXPECT_NEAR(scene.Time().time, 1.0, 1e-4);
    EXPECT_EQ(scene.FindService<IRandomSource>(), &backend.Random());
}

TEST_F(Headless, ScriptedSwipeInWorldUnitsDrivesTheCatcherThroughAFish) {
    GameObject& catcher = scene.CreateObject("catcher");
    auto& c = catcher.AddComponent<Catcher>();
    auto& collider = catcher.AddComponent<CircleCollider2D>();
    collider.radius = 0.2f;
    // The catcher jumps 8 units in one frame while the two radii add up to 0.4, so it touches the
    // fish at neither end. Without the sweep between the two positions there would be no hit.
    collider.continuous = true;
    GameObject& fish = scene.CreateObject("fish");
    fish.AddComponent<CircleCollider2D>().radius = 0.2f;

    // One frame from x = -4 to x = 4: the fish at the origin lies on the way.
    backend.Pointer().SwipeWorld({-4, 0}, {4, 0}, 1);
    // Five frames, enough for the press, the single move and the release.
    engine.Run(0.1);
    ASSERT_EQ(c.pressedAt.size(), 1u);
    // The script turns world units into screen ones and the catcher turns them back, hence the
    // tolerance.
    EXPECT_NEAR(c.pressedAt[0].x, -4.0f, 1e-3f);
    EXPECT_EQ(c.hits, 1);
    EXPECT_TRUE(backend.Pointer().Done());
}

TEST_F(Headless, SoundsAreRecordedAndLinksCheckedButNeverOpened) {
    engine.Sound().Play("buy", 0.5f, 1.2f);
    ASSERT_EQ(backend.Recorder().PlayedSounds().size(), 1u);
    EXPECT_FALSE(backend.Audio().HasDevice());
    IDeviceFacts& device = *scene.FindService<IDeviceFacts>();
    EXPECT_EQ(device.PackageId(), "com.ruvi.test");
    EXPECT_FALSE(device.IsAndroid());
    EXPECT_TRUE(device.OpenUrl("https://play.google.com/store/apps/details?id=com.ruvi.test"));
    EXPECT_FALSE(device.OpenUrl("https://x.test/a b"));
    EXPECT_FALSE(device.OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(device.OpenUrl("https://x.test/\"; rm -rf ~"));
    // The one accepted link is noted; the three refused ones leave no entry.
    EXPECT_EQ(backend.Facts().OpenedUrls().size(), 1u);
}

// Writes what happens in a frame, in order.
class FrameLog : public Component {
public:
    std::vector<std::string>* log = nullptr;

protected:
    void Update(float) override { log->push_back("update"); }
    Routine Tick() {
        for (;;) {
            // Waits before it writes, so starting the routine adds no entry by itself.
            co_await WaitFrame{};
            log->push_back("routine");
        }
    }
    void Start() override { StartRoutine(Tick()); }
};

TEST_F(Headless, OneFrameRunsClicksUpdatesRoutinesTweensContactsAndHooksInOrder) {
    std::vector<std::string> log;
    GameObject& canvas = scene.CreateObject("Canvas", nullptr, [](GameObject& o) { o.AddComponent<Canvas>(); });
    GameObject& button = scene.CreateObject("button", &canvas);
    // Fills the canvas, so the press at (270, 480), the middle of the 540 by 960 screen, lands on
    // the button.
    button.AddComponent<RectTransform>().Stretch();
    button.AddComponent<Image>();
    button.AddComponent<Button>().AddListener([&] { log.push_back("click"); });
    scene.CreateObject("logger").AddComponent<FrameLog>().log = &log;
    scene.AddPhysicsStep([&] { log.push_back("contacts"); });
    scene.AddEndOfFrameHook([&] { log.push_back("flush"); });
    // A first frame gets Start and the routine's first wait out of the way. The log is then
    // cleared so that it holds one ordinary frame.
    engine.RunFrame();
    log.clear();
    // A delay of zero does not run the callback on the spot: it falls due in the next frame, after
    // the routines.
    scene.Tweens().DelayedCall(0, [&] { log.push_back("tween"); });
    // Press and release both fall within the single frame that follows, which is enough for a
    // click.
    backend.Pointer().Press({270, 480}).Release();
    engine.RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"click", "update", "routine", "tween", "contacts", "flush"}));
}

TEST(OpenableUrl, OnlyPlainWebAndStoreLinks) {
    struct Case {
        const char* url;
        bool ok;
    };
    for (const Case& c : {Case{"https://example.org/page?x=1&y=2", true}, Case{"market://details?id=a.b", true},
                          Case{"http://example.org", true}, Case{"https://", false}, Case{"javascript:alert(1)", false},
                          Case{"https://exa mple.org", false}, Case{"https://example.org/\n", false},
                          Case{"https://пример.рф", false}, Case{"", false}}) {
        EXPECT_EQ(IsOpenableUrl(c.url), c.ok) << c.url;
    }
}

}  // namespace
}  // namespace ruvi
