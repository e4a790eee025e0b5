#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include "platform/sdl/sdl_renderer.h"

namespace ruvi {
namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r, g, b;
    friend bool operator==(Rgb, Rgb) = default;
};

// Draws the test marker (a red disc with a white square) on a 100 x 100 software surface, with the
// art in a folder of the test's own so the picture can be changed.
struct PictureCacheDraw : ::testing::Test {
    fs::path root = fs::temp_directory_path() / ("ruvi_picture_cache_draw_" + std::to_string(::getpid()));
    fs::path art = root / "art";
    fs::path cache = root / "cache";
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);

    PictureCacheDraw() {
        fs::remove_all(root);
        fs::create_directories(art);
        fs::copy_file(fs::path(RUVI_SOURCE_DIR) / "tests/platform/sdl/data/marker.svg", art / "marker.svg");
    }
    ~PictureCacheDraw() override {
        SDL_FreeSurface(target);
        fs::remove_all(root);
    }

    // The colour left of the square after one frame drawn by a renderer of its own.
    Rgb DrawnDisc(bool withCache, std::future<DecodedPictures> prefetched = {}) {
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
        {
            SdlRenderer renderer(sdl, art.string(), std::nullopt, SdlRenderer::Rasterise::EveryFrame,
                                 withCache ? std::make_unique<PictureCache>(cache) : nullptr, std::move(prefetched));
            DrawList list;
            DrawSprite marker;
            marker.art = "marker";
            marker.centre = {50, 50};
            marker.size = {100, 100};
            marker.tint = Color::White();
            list.Add(marker);
            renderer.Draw(list, Color::Black(), PixelRect{0, 0, 100, 100});
        }
        SDL_DestroyRenderer(sdl);
        Uint8 r = 0, g = 0, b = 0;
        const auto* row = static_cast<const Uint8*>(target->pixels) + 50 * target->pitch;
        SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[20], target->format, &r, &g, &b);
        return {r, g, b};
    }

    fs::path CachedFile() const {
        for (const auto& entry : fs::directory_iterator(cache)) {
            if (entry.path().extension() == ".picture") return entry.path();
        }
        return {};
    }
};

TEST_F(PictureCacheDraw, AStartDrawsFromTheCacheUntilThePictureChanges) {
    const Rgb red{0xE0, 0x20, 0x20};
    ASSERT_EQ(DrawnDisc(true), red);
    const fs::path file = CachedFile();
    ASSERT_FALSE(file.empty());

    // Pixels put in the cache by hand show that the next start reads them instead of decoding.
    {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(32);
        const std::uint32_t green = 0xFF00FF00;  // ARGB
        for (std::uintmax_t i = 32; i < fs::file_size(file); i += 4) f.write(reinterpret_cast<const char*>(&green), 4);
    }
    EXPECT_EQ(DrawnDisc(true), (Rgb{0, 0xFF, 0}));
    EXPECT_EQ(DrawnDisc(false), red);

    // A changed picture is decoded anew, and kept in place of the old one.
    std::stringstream svg;
    svg << std::ifstream(art / "marker.svg").rdbuf();
    std::string text = svg.str();
    text.replace(text.find("#E02020"), 7, "#2020E0");
    std::ofstream(art / "marker.svg", std::ios::trunc) << text;
    const Rgb blue{0x20, 0x20, 0xE0};
    EXPECT_EQ(DrawnDisc(true), blue);
    EXPECT_EQ(DrawnDisc(true), blue);
    EXPECT_EQ(CachedFile(), file);
}

TEST_F(PictureCacheDraw, TheNextStartReadsTheFirstFramesPicturesAheadAndDrawsThem) {
    ASSERT_EQ(DrawnDisc(true), (Rgb{0xE0, 0x20, 0x20}));
    PictureCache pictures(cache);
    const auto firstFrame = pictures.FirstFrame();
    // Decoded at its size step, drawn at 100 x 100 (a software renderer wants a copy of that size).
    ASSERT_EQ(firstFrame, (std::vector<PictureRequest>{{"marker", 112, 100, 100}}));

    // What the prefetch read is drawn as it is: here a green picture under the marker's key.
    DecodedPictures green;
    green.push_back({firstFrame.front(),
                     SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888)), true});
    SDL_FillRect(green.back().surface.get(), nullptr, 0xFF00FF00);
    std::promise<DecodedPictures> ahead;
    ahead.set_value(std::move(green));
    EXPECT_EQ(DrawnDisc(true, ahead.get_future()), (Rgb{0, 0xFF, 0}));

    // The real prefetch reads the cache's own picture.
    const fs::path shipped = art / PictureCache::FIRST_FRAME_FILE;
    EXPECT_EQ(DrawnDisc(true, PrefetchFirstFrame(PictureDecoder(art.string(), &pictures), shipped)),
              (Rgb{0xE0, 0x20, 0x20}));

    // The list shipped with the art is read only when the cache has none of its own.
    std::ofstream(shipped) << "marker 64\n";
    const auto requested = [&] {
        std::vector<PictureRequest> requests;
        for (const auto& decoded : PrefetchFirstFrame(PictureDecoder(art.string(), &pictures), shipped).get()) {
            EXPECT_TRUE(decoded.surface);
            requests.push_back(decoded.request);
        }
        return requests;
    };
    EXPECT_EQ(requested(), firstFrame);
    fs::remove(cache / PictureCache::FIRST_FRAME_FILE);
    EXPECT_EQ(requested(), (std::vector<PictureRequest>{{"marker", 64}}));
}

TEST_F(PictureCacheDraw, PicturesFirstShownTogetherAreDrawnAtTheirOwnSizeAndPlace) {
    // Two at once are decoded side by side, each made ready at the size it is drawn at.
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    {
        SdlRenderer renderer(sdl, art.string(), std::nullopt);
        DrawList list;
        for (const auto& [centre, side] : {std::pair{Vec2{30, 30}, 50.0f}, std::pair{Vec2{70, 75}, 30.4f}}) {
            DrawSprite marker;
            marker.art = "marker";
            marker.centre = centre;
            marker.size = {side, side};
            marker.tint = Color::White();
            list.Add(marker);
        }
        renderer.Draw(list, Color::Black(), PixelRect{0, 0, 100, 100});
    }
    SDL_DestroyRenderer(sdl);
    const auto at = [&](int x, int y) {
        Uint8 r = 0, g = 0, b = 0;
        const auto* row = static_cast<const Uint8*>(target->pixels) + y * target->pitch;
        SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], target->format, &r, &g, &b);
        return Rgb{r, g, b};
    };
    const Rgb red{0xE0, 0x20, 0x20}, white{0xFF, 0xFF, 0xFF}, black{0, 0, 0};
    EXPECT_EQ(at(30, 30), white);
    EXPECT_EQ(at(12, 30), red);
    EXPECT_EQ(at(30, 47), red);
    EXPECT_EQ(at(30, 57), black) << "the first drawn no bigger than asked";
    EXPECT_EQ(at(70, 75), white);
    EXPECT_EQ(at(59, 75), red);
    EXPECT_EQ(at(70, 89), black) << "the second drawn no bigger than asked";
    EXPECT_EQ(at(4, 4), black);
}

}  // namespace
}  // namespace ruvi
