/*
 * Checks how the HUD's background picture follows the player's level: one step right for a level
 * on the same map, a fresh object for another map. Tests change the player state, and the menu
 * moves or replaces its background in answer. State set before SaveForStart and Build is what the
 * first Step restores; later changes go through NextLevel. The last test leaves the levels aside,
 * places the background by hand and measures the sprite it draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "hud/background_picture.h"
#include "hud/hud_fixture.h"
#include "platform/render/camera.h"
#include "scene/fishing_scene.h"

namespace ruvi::test {

namespace {

using BackgroundTest = HudFixture;

float BackgroundX(GameMenu& menu) {
    return menu.background->GetTransform().Position().x;
}

struct AspectCase {
    float aspect;
    // World units per level, 10 divided by the menu's aspect offset: 10 / 1.40625 is about 7.11
    // for a 3 by 4 view.
    float step;
};

class BackgroundStepTest : public HudFixture, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(BackgroundStepTest, EachLevelOfAMapSlidesTheBackgroundOneStepRight) {
    const AspectCase c = GetParam();
    Build();
    // Replaced before the first Step, because the start already places the background by this
    // aspect.
    Menu().cameraAspect = [c] { return c.aspect; };
    Step();
    ASSERT_TRUE(Menu().background);
    EXPECT_FLOAT_EQ(BackgroundX(Menu()), -c.step);
    // The background starts at -step, so level 1 ends at 0 and level 2 at +step. After 0.4 seconds
    // it must still be short of that; another 8 seconds are ample for it to arrive.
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
    ASSERT_EQ(config->levels[4].mapNumber, 0);
    ASSERT_EQ(config->levels[5].mapNumber, 1);
    state->levelNumber = 4;
    SaveForStart();
    Build();
    Step();
    Handle<GameObject> old = Menu().background;
    ASSERT_TRUE(old);
    EXPECT_EQ(Menu().backgroundIndex, 0);

    // The second map's template, replaced by one that notes whether the old background was
    // already gone when the new one was built.
    const std::string name = config->backgrounds[1];
    // A list rather than a flag, so the check also proves that the template was built exactly
    // once.
    std::vector<bool> oldGoneWhenBuilt;
    // The handle may still reach an object already marked destroyed, so either an empty handle or
    // the mark counts as gone. Only after the next frame must the handle itself be empty.
    scene->RegisterTemplate(name, [&](GameObject&) { oldGoneWhenBuilt.push_back(!old || old->IsDestroyed()); });

    state->NextLevel();
    ASSERT_EQ(oldGoneWhenBuilt, std::vector<bool>{true});
    EXPECT_EQ(Menu().backgroundIndex, 1);
    EXPECT_EQ(Menu().background->Name(), name);
    EXPECT_FLOAT_EQ(BackgroundX(Menu()), -10 / Menu().GetAspectOffset());
    Step();
    EXPECT_FALSE(old);
}

TEST_F(BackgroundTest, ThePicturePansAcrossItsMapAndAlwaysCoversTheView) {
    ASSERT_EQ(config->levels[4].mapNumber, 0);
    ASSERT_EQ(config->levels[5].mapNumber, 1);
    Build();
    Step();
    auto* picture = Menu().background->GetComponent<BackgroundPicture>();
    ASSERT_NE(picture, nullptr);
    EXPECT_NEAR(picture->size.x, 3 * FishingLayout::ViewHalfWidth(), 1e-4f) << "1.5 view widths";
    const Camera& camera = *Camera::Main(*scene);
    const PixelRect view = scene->Screen().Viewport();
    const float step = 10 / Menu().GetAspectOffset();
    // Far below any real edge, so level 0 passes the comparison.
    float lastLeft = -1e9f;
    const auto onFirstMap = std::count_if(config->levels.begin(), config->levels.end(),
                                          [](const LevelConfig& l) { return l.mapNumber == 0; });
    // Index of the map's last level, which holds as long as its levels come first in the list:
    // five of them give 4, and the loop then runs to 6.
    const int lastOnMap = static_cast<int>(onFirstMap) - 1;
    // The levels of the first map, then past them (a map's picture stops at its edge).
    for (int level = 0; level <= lastOnMap + 2; ++level) {
        SCOPED_TRACE(level);
        // Set directly instead of travelling, so nothing has to slide and going past the last
        // level does not swap the background for the next map's.
        Menu().background->GetTransform().SetPosition({-step + static_cast<float>(level) * step, 0, 0});
        DrawList list;
        picture->Draw(WorldDrawContext{camera, list, nullptr});
        ASSERT_EQ(list.All<DrawSprite>().size(), 1u);
        const DrawSprite& sprite = *list.All<DrawSprite>().front();
        const float left = sprite.centre.x - sprite.size.x / 2;
        const float right = sprite.centre.x + sprite.size.x / 2;
        // Covering the view means starting at or before its left edge and ending at or past its
        // right one, with half a pixel for rounding. In a view 400 pixels wide the picture is 600,
        // so its left edge may lie between -200 and 0 from the view's.
        EXPECT_LE(left, view.x + 0.5f);
        EXPECT_GE(right, view.x + view.width - 0.5f);
        EXPECT_GE(left, lastLeft) << "slides to the right";
        if (level == 0) {
            EXPECT_NEAR(right, view.x + view.width, 0.5f) << "the first level shows the right end";
        }
        if (level == lastOnMap) {
            EXPECT_NEAR(left, view.x, 0.5f) << "the last level of the map shows the left end";
        }
        lastLeft = left;
    }
}

}  // namespace

}  // namespace ruvi::test
