#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "hud/background_tiles.h"
#include "hud/hud_fixture.h"
#include "platform/render/sprite_renderer.h"
#include "scene/fishing_scene.h"

namespace ruvi::test {

namespace {

using BackgroundTest = HudFixture;

float BackgroundX(GameMenu& menu) { return menu.background->GetTransform().Position().x; }

struct AspectCase {
    float aspect;
    float step;
};

class BackgroundStepTest : public HudFixture, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(BackgroundStepTest, EachLevelOfAMapSlidesTheBackgroundOneStepRight) {
    const AspectCase c = GetParam();
    Build();
    Menu().cameraAspect = [c] { return c.aspect; };
    Step();
    ASSERT_TRUE(Menu().background);
    EXPECT_FLOAT_EQ(BackgroundX(Menu()), -c.step);
    for (int level = 1; level <= 2; ++level) {
        state->NextLevel();
        Step(4);
        EXPECT_LT(BackgroundX(Menu()), -c.step + static_cast<float>(level) * c.step) << "still sliding";
        Step(80);
        EXPECT_NEAR(BackgroundX(Menu()), -c.step + static_cast<float>(level) * c.step, 1e-4f) << level;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, BackgroundStepTest,
                         ::testing::Values(AspectCase{0.75f, 10 / 1.40625f},  // 3 by 4
                                           AspectCase{9.0f / 16.0f, 10 / 1.0546875f}));

TEST_F(BackgroundTest, TheFirstLevelPutsTheBackgroundBackAtItsStart) {
    state->levelNumber = 1;
    SaveForStart();
    Build();
    Step();
    const float step = 10 / Menu().GetAspectOffset();
    EXPECT_FLOAT_EQ(BackgroundX(Menu()), -step);
    // Travelling on from level -1 reaches level 0 again on the same map.
    state->levelNumber = -1;
    state->NextLevel();
    EXPECT_FLOAT_EQ(BackgroundX(Menu()), -step);
}

TEST_F(BackgroundTest, AnotherMapDestroysTheOldBackgroundBeforeLoadingTheNew) {
    ASSERT_EQ(config->levels[3].mapNumber, 0);
    ASSERT_EQ(config->levels[4].mapNumber, 1);
    state->levelNumber = 3;
    SaveForStart();
    Build();
    Step();
    Handle<GameObject> old = Menu().background;
    ASSERT_TRUE(old);
    EXPECT_EQ(Menu().backgroundIndex, 0);

    // The second map's template, replaced by one that notes whether the old background was
    // already gone when the new one was built.
    const std::string name = config->backgrounds[1];
    std::vector<bool> oldGoneWhenBuilt;
    scene->RegisterTemplate(name, [&](GameObject&) { oldGoneWhenBuilt.push_back(!old || old->IsDestroyed()); });

    state->NextLevel();
    ASSERT_EQ(oldGoneWhenBuilt, std::vector<bool>{true});
    EXPECT_EQ(Menu().backgroundIndex, 1);
    EXPECT_EQ(Menu().background->Name(), name);
    EXPECT_FLOAT_EQ(BackgroundX(Menu()), -10 / Menu().GetAspectOffset());
    Step();
    EXPECT_FALSE(old);
}

TEST_F(BackgroundTest, TheBackgroundCoversTheViewWhereverItHasSlid) {
    Build();
    Step();
    auto* tiles = Menu().background->GetComponent<BackgroundTiles>();
    ASSERT_NE(tiles, nullptr);
    ASSERT_EQ(tiles->tiles.size(), 3u);
    const float halfView = FishingLayout::ViewHalfWidth();
    EXPECT_NEAR(tiles->tileWidth, 3 * halfView, 1e-4f) << "1.5 view widths";
    for (float x : {-9.48f, 0.0f, 9.48f, 18.96f, 47.4f, -30.0f}) {
        SCOPED_TRACE(x);
        Menu().background->GetTransform().SetPosition({x, 0, 0});
        tiles->Arrange();
        float left = 1e9f;
        float right = -1e9f;
        for (const Handle<SpriteRenderer>& tile : tiles->tiles) {
            const float centre = tile->GetTransform().Position().x;
            left = std::min(left, centre - tiles->tileWidth / 2);
            right = std::max(right, centre + tiles->tileWidth / 2);
        }
        EXPECT_LE(left, -halfView);
        EXPECT_GE(right, halfView);
    }
}

}  // namespace

}  // namespace ruvi::test
