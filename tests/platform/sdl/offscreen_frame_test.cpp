/*
 * Runs whole engine frames on a headless backend, saves the result as a PNG and checks the colours
 * at chosen pixels. The expected places follow from two mappings onto the 540 x 960 window, both
 * counted from its centre (270, 480) with y up: a world unit is 96 pixels and a canvas unit half a
 * pixel. A frame has to run before a screenshot shows the scene or a scripted tap takes effect.
 * One test skips frames and asks the render target for art and text sizes directly.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/engine/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/render/camera.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace ruvi {
namespace {

const std::string TEST_ART = std::string(RUVI_SOURCE_DIR) + "/tests/platform/sdl/data";

struct Rgb {
    int r, g, b;
};

// Reads pixels of a saved PNG.
class Picture {
public:
    explicit Picture(const std::string& path) : surface_(IMG_Load(path.c_str())) {
        if (surface_) {
            // RGBA32 puts the bytes in the order R, G, B, A on any machine, which is what At
            // reads. If loading or converting fails the surface is null and Ok is false; the size
            // and pixel calls need Ok to hold first.
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(surface_);
            surface_ = converted;
        }
    }
    ~Picture() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool Ok() const { return surface_ != nullptr; }
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    Rgb At(int x, int y) const {
        // The pitch is the length of a row in bytes and may be more than width * 4. Nothing checks
        // x and y, so callers keep them inside the picture.
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2]};
    }
    // Pixels in the rectangle for which `test` holds.
    template <class Test>
    int Count(int x0, int y0, int x1, int y1, Test test) const {
        int n = 0;
        // The right and lower bounds are left out: x 20 to 200 covers 180 columns.
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) n += test(At(x, y)) ? 1 : 0;
        }
        return n;
    }

private:
    SDL_Surface* surface_;
};

bool Reddish(Rgb c) { return c.r > 180 && c.g < 90 && c.b < 90; }
bool Whitish(Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; }
bool Greenish(Rgb c) { return c.g > 160 && c.r < 120 && c.b < 120; }
bool Near(Rgb c, Rgb want) {
    // A channel may be off by up to 19, so a wanted 60 takes 41 to 79.
    return std::abs(c.r - want.r) < 20 && std::abs(c.g - want.g) < 20 && std::abs(c.b - want.b) < 20;
}

struct OffscreenFrame : ::testing::Test {
    // Declared before the engine that runs on it, and so destroyed after it.
    HeadlessBackend backend{HeadlessOptions{TEST_ART, "com.ruvi.test", 540, 960, 1.0f / 60, 7}};
    Engine engine{backend};
    Scene& scene = engine.GetScene();
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "ruvi_offscreen_test";
    int clicks = 0;

    OffscreenFrame() {
        std::filesystem::create_directories(dir);
        GameObject& cam = scene.CreateObject("Main Camera");
        cam.AddComponent<Camera>().background = Color::Rgb(20, 40, 80);  // orthographic size 5: 96 px a unit

        // The sprite: 1.5 units wide at world (-1.5, 3.2): window centre (126, 173), 144 px across.
        GameObject& fish = scene.CreateObject("fish");
        fish.GetTransform().SetPosition({-1.5f, 3.2f, 0});
        auto& sprite = fish.AddComponent<SpriteRenderer>();
        sprite.art = "marker";
        sprite.size = {1.5f, 1.5f};

        GameObject& canvas = scene.CreateObject("Canvas", nullptr, [](GameObject& o) { o.AddComponent<Canvas>(); });
        // Makes a child rectangle whose position is its centre, measured from the parent's centre.
        // The label's (0, 350) on the canvas, for example, is the window point (270, 480 - 350 /
        // 2) = (270, 305).
        auto box = [&](const char* name, Vec2 at, Vec2 size, GameObject& parent) -> GameObject& {
            GameObject& o = scene.CreateObject(name, &parent);
            auto& r = o.AddComponent<RectTransform>();
            r.SetSizeDelta(size);
            r.SetAnchoredPosition(at);
            return o;
        };
        // Text across canvas (-500..500, 300..400): window (20..520, 280..330).
        GameObject& label = box("label", {0, 350}, {1000, 100}, canvas);
        auto& text = label.AddComponent<Text>();
        text.fontSize = 80;
        text.alignment = TextAlignment::MiddleLeft;
        text.SetText("Hello <color=#FF2020>Рыбка</color>");

        // Bar over canvas (-400..400, -60..60), a quarter full: window (70..470, 450..510).
        GameObject& bar = box("bar", {0, 0}, {800, 120}, canvas);
        bar.AddComponent<Image>().color = Color::Rgb(60, 60, 60);
        GameObject& fill = box("fill", {0, 0}, {800, 120}, bar);
        auto& fillImage = fill.AddComponent<Image>();
        fillImage.color = Color::Rgb(40, 200, 60);
        fillImage.fillMethod = Image::FillMethod::Horizontal;
        // The fill lies over the grey bar at the same size, so the bar shows where it is not
        // filled. A quarter of 400 pixels is 100, so green ends at x 170.
        fillImage.fillAmount = 0.25f;

        // Button over canvas (-200..200, -700..-500): window (170..370, 730..830).
        GameObject& button = box("button", {0, -600}, {400, 200}, canvas);
        auto& buttonImage = button.AddComponent<Image>();
        buttonImage.color = Color::Rgb(240, 160, 20);
        buttonImage.cornerRadius = 30;
        button.AddComponent<Button>().AddListener([this] { ++clicks; });
        GameObject& caption = box("caption", {0, 0}, {400, 200}, button);
        auto& captionText = caption.AddComponent<Text>();
        captionText.SetText("OK");
        captionText.fontSize = 70;
        captionText.color = Color::Black();
    }
};

TEST_F(OffscreenFrame, DrawsSpriteTextBarAndButtonWhereTheyBelong) {
    engine.RunFrame();
    const std::string path = (dir / "frame.png").string();
    ASSERT_TRUE(engine.SaveScreenshot(path));
    Picture png(path);
    ASSERT_TRUE(png.Ok());
    ASSERT_EQ(png.Width(), 540);
    ASSERT_EQ(png.Height(), 960);

    // Sprite: red disc with a white middle, centred at (126, 173); background beside it.
    EXPECT_TRUE(Reddish(png.At(126 - 50, 173)));
    EXPECT_TRUE(Reddish(png.At(126, 173 + 50)));
    EXPECT_TRUE(Whitish(png.At(126, 173)));
    EXPECT_TRUE(Near(png.At(126 + 100, 173), {20, 40, 80})) << "background outside the sprite";

    // Text: white Latin on the left, red Cyrillic after it, all inside the label's band.
    const int whiteLeft = png.Count(20, 280, 200, 330, Whitish);
    const int redRight = png.Count(200, 280, 520, 330, Reddish);
    EXPECT_GT(whiteLeft, 50);
    EXPECT_GT(redRight, 50);
    // This area overlaps the lower part of the sprite, which reaches down to y 245. The count
    // stays 0 only while the sprite's white middle ends above y 200, 27 pixels below its centre.
    EXPECT_EQ(png.Count(20, 200, 520, 260, Whitish), 0) << "no text above the label";

    // Bar: green for its first quarter, grey after.
    EXPECT_TRUE(Greenish(png.At(100, 480)));
    EXPECT_TRUE(Near(png.At(300, 480), {60, 60, 60}));
    EXPECT_TRUE(Near(png.At(520, 480), {20, 40, 80}));

    // Button: orange with a dark caption in the middle.
    EXPECT_TRUE(Near(png.At(190, 780), {240, 160, 20}));
    EXPECT_GT(png.Count(240, 760, 300, 800, [](Rgb c) { return c.r < 60 && c.g < 60; }), 20);
    // The rectangle's corner is at (170, 730). A radius of 30 canvas units is 15 pixels, centred
    // at (185, 745); this point is about 18 pixels from there, so outside the arc.
    EXPECT_TRUE(Near(png.At(172, 732), {20, 40, 80})) << "rounded corner";
}

TEST_F(OffscreenFrame, ScriptedTapClicksTheButtonAndCountsAsUi) {
    // The first tap is at the middle of the button, the second at canvas height (480 - 150) * 2 =
    // 660, above everything on the canvas.
    backend.Pointer().Tap({270, 780}).Wait(1).Tap({270, 150});
    engine.RunFrame();
    EXPECT_TRUE(engine.Ui().IsPointerOverUi());
    // The click is checked after this second frame. The two frames after that let the second tap
    // come through, which must not add a click.
    engine.RunFrame();
    EXPECT_EQ(clicks, 1);
    engine.RunFrame();
    engine.RunFrame();
    EXPECT_FALSE(engine.Ui().IsPointerOverUi());
    EXPECT_EQ(clicks, 1);
}

TEST_F(OffscreenFrame, ArtSizesNamesAndTextMetrics) {
    IRenderTarget& target = backend.Renderer();
    EXPECT_EQ(target.ArtSize("marker"), (Vec2{100, 100}));
    EXPECT_FALSE(target.ArtSize("no_such_art"));
    EXPECT_FALSE(target.ArtSize("../sdl/data/marker")) << "paths are not art names";
    EXPECT_GT(target.TextWidth("Рыбка", 40), target.TextWidth("Ры", 40));
    EXPECT_GT(target.LineHeight(40), 40.0f);
    // The folder is not there, and saving reports the failure instead of creating it.
    EXPECT_FALSE(engine.SaveScreenshot((dir / "missing" / "x.png").string()));
}

// Shapes, trails, mirrored and turned sprites and a clipped scroll view, in a scene of their own.
TEST(OffscreenShapes, CirclesTrailsTurnedSpritesAndClipping) {
    HeadlessBackend backend{HeadlessOptions{TEST_ART, "com.ruvi.test", 540, 960, 1.0f / 60, 7}};
    Engine engine{backend};
    Scene& scene = engine.GetScene();
    scene.CreateObject("Main Camera").AddComponent<Camera>().background = Color::Black();

    // A yellow disc of 1 unit at world (2, 3): window (462, 192), radius 48.
    GameObject& bubble = scene.CreateObject("bubble");
    bubble.GetTransform().SetPosition({2, 3, 0});
    bubble.AddComponent<ShapeRenderer>().color = Color::Rgb(250, 230, 40);

    // A mirrored sprite half turned: the picture is symmetric, so it stays where it is.
    GameObject& turned = scene.CreateObject("turned");
    turned.GetTransform().SetPosition({-2, 3, 0});
    turned.GetTransform().SetLocalScale({-1, 1, 1});
    turned.GetTransform().SetLocalRotation(45);
    auto& sprite = turned.AddComponent<SpriteRenderer>();
    sprite.art = "marker";
    sprite.size = {1, 1};

    // A trail drawn left to right along y = 0 (window y 480).
    GameObject& mover = scene.CreateObject("mover");
    auto& trail = mover.AddComponent<TrailRenderer>();
    trail.time = 10;
    trail.startWidth = trail.endWidth = 0.4f;
    trail.color = Color::Rgb(40, 220, 250);
    for (int i = 0; i <= 10; ++i) {
        mover.GetTransform().SetPosition({-2.5f + 0.5f * static_cast<float>(i), 0, 0});
        // A frame for each position lets the trail take it in. At 1/60 a frame the eleven last
        // under 0.2 seconds of the trail's 10, so its oldest point is still there at the end.
        engine.RunFrame();
    }

    // A scroll view over canvas y -700..-300 whose content reaches far below it: nothing of the
    // content may show under the view (window y 830 and further).
    GameObject& canvas = scene.CreateObject("Canvas", nullptr, [](GameObject& o) { o.AddComponent<Canvas>(); });
    GameObject& view = scene.CreateObject("view", &canvas);
    view.AddComponent<RectTransform>().SetSizeDelta({600, 400});
    view.GetComponent<RectTransform>()->SetAnchoredPosition({0, -500});
    auto& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = scene.CreateObject("content", &view);
    content.AddComponent<RectTransform>().SetSizeDelta({600, 1600});
    content.AddComponent<Image>().color = Color::Rgb(200, 40, 200);
    scroll.content = content.GetComponent<RectTransform>();
    // At 1 the content's top meets the view's, so its 1600 units reach down to canvas y -300 -
    // 1600 = -1900, far past the window's bottom at -960. Without clipping it would fill the area
    // checked below the view.
    scroll.SetNormalizedPosition({0, 1});
    engine.RunFrame();

    const std::string path = (std::filesystem::temp_directory_path() / "ruvi_offscreen_shapes.png").string();
    ASSERT_TRUE(engine.SaveScreenshot(path));
    Picture png(path);
    ASSERT_TRUE(png.Ok());
    EXPECT_TRUE(Near(png.At(462, 192), {250, 230, 40}));
    EXPECT_TRUE(Near(png.At(462 + 60, 192), {0, 0, 0}));
    EXPECT_TRUE(Whitish(png.At(78, 192)));
    // 30 across and 30 down is about 42 pixels from the centre, within the sprite's half width of
    // 48.
    EXPECT_TRUE(Reddish(png.At(78 + 30, 192 + 30))) << "the disc around the middle";
    // The trail is 0.4 * 96 = 38 pixels thick, so the 300 x 20 = 6000 pixels looked at lie within
    // it; a little over a sixth of them is enough to pass.
    EXPECT_GT(png.Count(100, 470, 400, 490, [](Rgb c) { return c.b > 180 && c.g > 150 && c.r < 120; }), 1000);
    EXPECT_TRUE(Near(png.At(270, 780), {200, 40, 200})) << "content inside the view";
    EXPECT_EQ(png.Count(100, 840, 440, 950, [](Rgb c) { return c.r > 100; }), 0) << "content cut below the view";
}

}  // namespace
}  // namespace ruvi
