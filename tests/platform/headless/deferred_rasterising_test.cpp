#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/engine/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/render/camera.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace ruvi {
namespace {

const std::string TEST_ART = std::string(RUVI_SOURCE_DIR) + "/tests/platform/sdl/data";

// Moves the sprite and the trail and rewrites the counter every frame, so each frame's picture
// differs from the one before.
class Mover : public Component {
public:
    Text* counter = nullptr;
    int frame = 0;

protected:
    void Update(float) override {
        ++frame;
        const float x = -3.0f + 0.04f * static_cast<float>(frame);
        GetTransform().SetPosition({x, 1.0f + 0.01f * static_cast<float>(frame), 0});
        counter->SetText("frame <color=#FF2020>" + std::to_string(frame) + "</color>");
    }
};

// One engine on a headless backend, with a scene that changes every frame.
struct MovingScene {
    HeadlessBackend backend;
    Engine engine{backend};
    Mover* mover = nullptr;

    explicit MovingScene(bool rasteriseEveryFrame)
        : backend(HeadlessOptions{TEST_ART, "com.ruvi.test", 540, 960, 1.0f / 60, 7, rasteriseEveryFrame}) {
        Scene& scene = engine.GetScene();
        scene.CreateObject("Main Camera").AddComponent<Camera>().background = Color::Rgb(20, 40, 80);
        scene.CreateObject("bubble").AddComponent<ShapeRenderer>().color = Color::Rgb(250, 230, 40);

        GameObject& canvas = scene.CreateObject("Canvas", nullptr, [](GameObject& o) { o.AddComponent<Canvas>(); });
        GameObject& label = scene.CreateObject("label", &canvas);
        label.AddComponent<RectTransform>().SetSizeDelta({1000, 120});
        label.AddComponent<Image>().color = Color::Rgb(60, 60, 60, 200);
        auto& text = label.AddComponent<Text>();
        text.fontSize = 80;

        GameObject& fish = scene.CreateObject("fish");
        auto& sprite = fish.AddComponent<SpriteRenderer>();
        sprite.art = "marker";
        sprite.size = {1.5f, 1.5f};
        auto& trail = fish.AddComponent<TrailRenderer>();
        trail.time = 1;
        trail.startWidth = trail.endWidth = 0.3f;
        trail.color = Color::Rgb(40, 220, 250);
        mover = &fish.AddComponent<Mover>();
        mover->counter = &text;
    }
};

// The pixels of a saved PNG, in one format.
struct Pixels {
    SDL_Surface* surface = nullptr;
    explicit Pixels(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Pixels() {
        if (surface) SDL_FreeSurface(surface);
    }
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;
    // Rows that differ from `other`'s (surfaces of the same size).
    int RowsDifferentFrom(const Pixels& other) const {
        int rows = 0;
        for (int y = 0; y < surface->h; ++y) {
            const auto* a = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
            const auto* b = static_cast<const Uint8*>(other.surface->pixels) + y * other.surface->pitch;
            rows += std::memcmp(a, b, static_cast<std::size_t>(surface->w) * 4) != 0 ? 1 : 0;
        }
        return rows;
    }
};

// A headless backend rasterises only for a screenshot; the picture must be the very one a backend
// drawing every frame shows, at any point of the run (more frames than the text cache keeps).
TEST(DeferredRasterising, ScreenshotsMatchDrawingEveryFrame) {
    MovingScene everyFrame(true);
    MovingScene deferred(false);
    const auto dir = std::filesystem::temp_directory_path();
    for (int frames : {1, 40, 200}) {
        SCOPED_TRACE(frames);
        everyFrame.engine.Run(frames / 60.0);
        deferred.engine.Run(frames / 60.0);
        ASSERT_EQ(deferred.mover->frame, everyFrame.mover->frame);
        const std::string a = (dir / "ruvi_deferred_every_frame.png").string();
        const std::string b = (dir / "ruvi_deferred_on_screenshot.png").string();
        ASSERT_TRUE(everyFrame.engine.SaveScreenshot(a));
        ASSERT_TRUE(deferred.engine.SaveScreenshot(b));
        Pixels pa(a), pb(b);
        ASSERT_TRUE(pa.surface && pb.surface);
        ASSERT_EQ(pa.surface->w, pb.surface->w);
        ASSERT_EQ(pa.surface->h, pb.surface->h);
        EXPECT_EQ(pb.RowsDifferentFrom(pa), 0);
    }
}

// The draw list of every frame is still built (tests and hit-testing read it), and the screenshot
// shows the last frame, not an earlier one.
TEST(DeferredRasterising, DrawListIsBuiltEachFrameAndTheScreenshotShowsTheLast) {
    MovingScene scene(false);
    const auto dir = std::filesystem::temp_directory_path();
    scene.engine.Run(10 / 60.0);
    const std::string early = (dir / "ruvi_deferred_early.png").string();
    ASSERT_TRUE(scene.engine.SaveScreenshot(early));
    for (int i = 0; i < 5; ++i) {
        scene.engine.RunFrame();
        const auto texts = scene.engine.LastDrawList().All<DrawText>();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back()->utf8, std::to_string(scene.mover->frame));
        EXPECT_FALSE(scene.engine.LastDrawList().All<DrawSprite>().empty());
    }
    const std::string late = (dir / "ruvi_deferred_late.png").string();
    ASSERT_TRUE(scene.engine.SaveScreenshot(late));
    Pixels pe(early), pl(late);
    ASSERT_TRUE(pe.surface && pl.surface);
    EXPECT_GT(pl.RowsDifferentFrom(pe), 0) << "the later screenshot shows the later frame";
}

}  // namespace
}  // namespace ruvi
