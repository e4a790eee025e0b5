#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/stores/picture_cache.h"
#include "platform/temp_folder.h"

namespace ruvi {
namespace {

namespace fs = std::filesystem;

// A player's very first start has nothing in its picture cache: it reads ahead the pictures the
// art's list names. The list must be what a fresh start at the default window size draws first
// (the fish there are the start's own and left out), or that start decodes for nothing.
TEST(ShippedFirstFrame, IsWhatAFreshStartAtTheDefaultWindowSizeDrawsFirst) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    test::TempFolder data;
    const fs::path art = fs::path(RUVI_SOURCE_DIR) / "assets/art";
    SdlBackendOptions options;
    options.artDirectory = art.string();
    options.pictureCache = data / "picture-cache";
    options.seed = 1;
    {
        SdlBackend backend(options);
        AppPaths paths;
        paths.contentDir = fs::path(RUVI_SOURCE_DIR) / "content";
        paths.assetsDir = fs::path(RUVI_SOURCE_DIR) / "assets";
        paths.dataDir = data.Path();
        GameSession session(paths, "en-US", backend);
        session.GetEngine().RunFrame();
    }
    std::vector<PictureRequest> drawn = ReadFirstFrameList(options.pictureCache / PictureCache::FIRST_FRAME_FILE);
    ASSERT_FALSE(drawn.empty());
    std::erase_if(drawn, [](const PictureRequest& p) { return p.name.starts_with("fish_"); });
    const auto text = [](const std::vector<PictureRequest>& pictures) {
        std::string lines;
        for (const PictureRequest& p : pictures) {
            lines += p.name + " " + std::to_string(p.width) + " " + std::to_string(p.drawnWidth) + " " +
                     std::to_string(p.drawnHeight) + "\n";
        }
        return lines;
    };
    EXPECT_EQ(text(ReadFirstFrameList(art / PictureCache::FIRST_FRAME_FILE)), text(drawn))
        << "assets/art/" << PictureCache::FIRST_FRAME_FILE << " should read as the second one";
}

}  // namespace
}  // namespace ruvi
