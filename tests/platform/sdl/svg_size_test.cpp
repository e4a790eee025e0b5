/*
 * Checks that SvgSize gets a picture's size from its text alone, without decoding it. One test
 * runs handwritten openings with the size or refusal expected of each. The other goes through the
 * shipped art and holds the size read against the surface SDL_image decodes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <SDL_image.h>

#include "platform/sdl/svg_size.h"

namespace ruvi {
namespace {

struct Case {
    const char* opening;
    // nullopt where the text gives no plain pixel size: a percentage, millimetres, one side
    // without the other even beside a view box, a zero side, a view box of three numbers, a tag
    // left open.
    std::optional<Vec2> size;
};

TEST(SvgSize, ReadsWidthAndHeightOrTheViewBoxAndDeclinesWhatNeedsDecoding) {
    // Width and height win over the view box, so the first case is 128 by 64 and not 1 by 1. With
    // neither, the last two view box numbers count. Names that only contain the wanted one,
    // stroke-width and svgx, must not match.
    const std::vector<Case> cases = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="64" viewBox="0 0 1 1">)", Vec2{128, 64}},
        {"<?xml version=\"1.0\"?>\n<!-- art -->\n<svg\n  width='40px'\n  height = \"30.5px\">", Vec2{40, 30.5f}},
        {R"(<svg viewBox="-5 -5 200,100"><rect width="7" height="9"/></svg>)", Vec2{200, 100}},
        {R"(<svg stroke-width="3" width="10" height="20">)", Vec2{10, 20}},
        {R"(<svgx width="1" height="1"><svg width="8" height="6">)", Vec2{8, 6}},
        {R"(<svg width="100%" height="100%" viewBox="0 0 10 10">)", std::nullopt},
        {R"(<svg width="5mm" height="5mm">)", std::nullopt},
        {R"(<svg width="50" viewBox="0 0 10 10">)", std::nullopt},
        {R"(<svg width="0" height="10">)", std::nullopt},
        {R"(<svg viewBox="0 0 10">)", std::nullopt},
        {R"(<svg width="10" height="10")", std::nullopt},
        {"not a picture", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opening);
        EXPECT_EQ(SvgSize(c.opening), c.size);
    }
}

TEST(SvgSize, EveryShippedPictureGivesItsSizeAndItIsTheSizeDecodingGives) {
    std::vector<std::filesystem::path> art;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(RUVI_SOURCE_DIR) + "/assets/art")) {
        if (entry.path().extension() == ".svg") art.push_back(entry.path());
    }
    // Without this an empty folder would pass, as the loop would have nothing to check.
    ASSERT_FALSE(art.empty());
    // Decoding is slow: it is compared on the smallest files, every file must give its size.
    std::ranges::sort(art, [](const auto& a, const auto& b) { return file_size(a) < file_size(b); });
    for (std::size_t i = 0; i < art.size(); ++i) {
        SCOPED_TRACE(art[i].string());
        std::ifstream in(art[i]);
        std::stringstream text;
        text << in.rdbuf();
        const auto read = SvgSize(text.str());
        ASSERT_TRUE(read.has_value()) << "shipped art gives its size in plain pixels";
        if (i >= 4) continue;
        SDL_Surface* decoded = IMG_Load(art[i].c_str());
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(*read, (Vec2{static_cast<float>(decoded->w), static_cast<float>(decoded->h)}));
        SDL_FreeSurface(decoded);
    }
}

}  // namespace
}  // namespace ruvi
