#include "platform/sdl/svg_bands.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace ruvi {
namespace {

std::string Art(const std::string& name) {
    std::stringstream text;
    text << std::ifstream(std::string(RUVI_SOURCE_DIR) + "/assets/art/" + name + ".svg").rdbuf();
    return text.str();
}

// The largest difference of any channel between two pictures of one size, the last column left
// out (a picture one pixel wider than its width rounds covers that column only in part).
int LargestDifference(SDL_Surface& a, SDL_Surface& b) {
    int largest = 0;
    for (int y = 0; y < a.h; ++y) {
        const auto* rowA = static_cast<const Uint8*>(a.pixels) + y * a.pitch;
        const auto* rowB = static_cast<const Uint8*>(b.pixels) + y * b.pitch;
        for (int x = 0; x < (a.w - 1) * 4; ++x) largest = std::max(largest, std::abs(rowA[x] - rowB[x]));
    }
    return largest;
}

TEST(SvgBands, ABackgroundDecodedInBandsIsTheWholeDecodeToAFewLevels) {
    const std::string svg = Art("background_map1");
    for (const int width : {540, 810, 828}) {
        SCOPED_TRACE(width);
        const SurfacePtr whole = RasteriseSvg(svg, width, 1);
        const SurfacePtr bands = RasteriseSvg(svg, width, 5);
        ASSERT_TRUE(whole && bands);
        ASSERT_EQ(bands->w, whole->w);
        ASSERT_EQ(bands->h, whole->h);
        ASSERT_EQ(bands->format->format, whole->format->format);
        EXPECT_LE(LargestDifference(*whole, *bands), 24);
    }
}

TEST(SvgBands, OnlyAPlainRootIsCut) {
    // A view box that does not start at the corner is decoded whole, and so comes out right.
    const std::string shifted =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="800" viewBox="0 400 400 800">)"
        R"(<rect x="0" y="400" width="400" height="400" fill="#FF0000"/>)"
        R"(<rect x="0" y="800" width="400" height="400" fill="#0000FF"/></svg>)";
    const SurfacePtr picture = RasteriseSvg(shifted, 400, 4);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->h, 800);
    const auto colour = [&](int y) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0);
        const Uint32 pixel =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch)[10];
        SDL_FreeSurface(argb);
        return pixel & 0xFFFFFF;
    };
    EXPECT_EQ(colour(100), 0xFF0000u);
    EXPECT_EQ(colour(700), 0x0000FFu);
    EXPECT_EQ(BandsFor(100, 100), 1);
}

}  // namespace
}  // namespace ruvi
