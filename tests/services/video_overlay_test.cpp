/*
 * Checks the panel that covers the game while the local ad network plays a rewarded video. The
 * fixture joins a network, a driver component and the overlay in one scene; the tests start a
 * video and step the scene, and the overlay appears, counts down and hides to match the network's
 * state. A video ends by running out or through the close control, clicked directly in one test
 * and by pointer in another. Texts come from a small table loaded for each test, since the
 * localization is shared by the whole process.
 */
#include "services/video_overlay.h"

#include <gtest/gtest.h>

#include "localization/localization.h"
#include "platform/core/scene.h"
#include "platform/services/local_ad_network.h"
#include "platform/services/manual_clock.h"
#include "platform/services/seeded_random_source.h"
#include "platform/temp_folder.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "services/local_ad_network_driver.h"

namespace ruvi {
namespace {

class VideoOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two languages with a single phrase, so the tests do not depend on the shipped texts.
        Localization::Load(R"({"texts": [{"name": "en-US", "phrases": [{"id": "rewardedBreakTitle", "text": "Rewarded break"}]},
                                         {"name": "ru-RU", "phrases": [{"id": "rewardedBreakTitle", "text": "Перерыв за награду"}]}]})",
                           "video.json");
        Localization::SetLang("en-US");
        ui.Attach(scene);
        // The tests never advance the network themselves: with this driver in the scene, stepping
        // the scene is enough to play a video to its end.
        scene.CreateObject("AdNetwork", nullptr,
                           [&](GameObject& object) { object.AddComponent<LocalAdNetworkDriver>().network = &network; });
        overlay = &VideoOverlay::Create(scene, network);
    }
    void TearDown() override { Localization::Reset(); }
    void StartVideo() {
        // Makes a video available at once, so no test has to step through a load first.
        network.ForceReady();
        ASSERT_TRUE(network.ShowRewarded("unit"));
    }

    test::TempFolder folder;
    ManualClock clock;
    SeededRandomSource random{3};
    LocalAdNetwork network{LocalAdSettings{}, random, clock, folder / LocalAdNetwork::LOG_FILE_NAME};
    UiSystem ui;
    Scene scene;
    VideoOverlay* overlay = nullptr;
};

TEST_F(VideoOverlayTest, CoversTheScreenWithACountdownWhileTheVideoPlays) {
    scene.Step(0.5f);
    EXPECT_FALSE(overlay->IsShown());
    StartVideo();
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        scene.Step(1.0f);
        // Texts are taken only while the panel is up, so the list's length counts too: after one
        // to four seconds it reads 4, 3, 2 and 1, and the fifth step finds the panel gone.
        if (overlay->IsShown()) shown.push_back(overlay->Countdown().GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1"})) << "seconds left, rounded up";
    EXPECT_FALSE(overlay->IsShown()) << "the panel stays after the video ended";
    ASSERT_NE(scene.Find("VideoOverlay/Panel/Title"), nullptr);
    EXPECT_EQ(overlay->Title().GetText(), Localization::GetString("rewardedBreakTitle")) << "named for what it is";
}

TEST_F(VideoOverlayTest, TheTitleIsInTheLanguageOfTheMoment) {
    // The overlay was created under en-US, so a title fixed at creation would still be English
    // here.
    ASSERT_TRUE(Localization::SetLang("ru-RU"));
    StartVideo();
    scene.Step(0.5f);
    ASSERT_TRUE(overlay->IsShown());
    EXPECT_EQ(scene.Find("VideoOverlay/Panel/Title")->GetComponent<Text>()->GetText(), "Перерыв за награду");
}

TEST_F(VideoOverlayTest, CloseControlEndsTheVideoWithoutReward) {
    StartVideo();
    scene.Step(0.5f);
    ASSERT_TRUE(overlay->IsShown());
    // Half a second in, 4.5 seconds are left, which rounds up to 5.
    EXPECT_EQ(overlay->Countdown().GetText(), "5");
    ASSERT_TRUE(overlay->CloseButton().IsInteractable());
    overlay->CloseButton().Click();
    // The click stops the network at once; the panel follows on the next step of the scene.
    EXPECT_FALSE(network.IsPlaying());
    scene.Step(0.5f);
    EXPECT_FALSE(overlay->IsShown());
    // Longer than the whole video, so a panel that came back with a leftover countdown would be
    // noticed.
    scene.Step(10.0f);
    EXPECT_FALSE(overlay->IsShown());
}

TEST_F(VideoOverlayTest, TapOnTheCrossThroughThePointerClosesAndTheRestOfTheScreenIsCovered) {
    StartVideo();
    scene.Step(0.5f);
    const Vec2 centre = scene.Screen().CanvasToScreen({0, 0});
    // The panel's own image must be what a tap at the centre hits, or the tap would go to whatever
    // lies beneath.
    EXPECT_EQ(ui.Raycast(centre), scene.Find("VideoOverlay/Panel")->GetComponent<Image>())
        << "a tap on the video must not reach the game";

    DrawList list;
    ui.BuildDraw(list);
    const auto panels = list.All<DrawRoundedRect>();
    ASSERT_FALSE(panels.empty());
    // The first rounded rectangle drawn is taken as the panel; it must match the viewport to
    // within half a pixel on each side.
    const PixelRect& covered = panels.front()->rect;
    const PixelRect& view = scene.Screen().Viewport();
    EXPECT_NEAR(covered.x, view.x, 0.5f);
    EXPECT_NEAR(covered.y, view.y, 0.5f);
    EXPECT_NEAR(covered.width, view.width, 0.5f);
    EXPECT_NEAR(covered.height, view.height, 0.5f);
    EXPECT_LT(panels.front()->color.r + panels.front()->color.g + panels.front()->color.b, 0.5f) << "dark";
    bool titleDrawn = false;
    for (const DrawText* text : list.All<DrawText>()) titleDrawn |= text->utf8 == Localization::GetString("rewardedBreakTitle");
    EXPECT_TRUE(titleDrawn);

    // The cross sits 48 units in from the top right corner, 128 units wide.
    const Vec2 cross = scene.Screen().CanvasToScreen(
        {ScreenGeometry::REFERENCE_WIDTH / 2 - 112, ScreenGeometry::REFERENCE_HEIGHT / 2 - 112});
    // The point is the centre of the cross: 48 units of margin plus half of 128 makes 112 from
    // both edges. The press and the release each get an input frame of their own, since a click
    // needs both.
    scene.GetInput().BeginFrame();
    scene.GetInput().Press(cross);
    ui.ProcessPointer();
    scene.Step(0.1f);
    EXPECT_TRUE(network.IsPlaying()) << "a press alone closed the video";
    scene.GetInput().BeginFrame();
    // Released at the point of the press, which completes the click and ends the video before the
    // scene takes another step.
    scene.GetInput().Release(cross);
    ui.ProcessPointer();
    EXPECT_FALSE(network.IsPlaying());
    scene.Step(0.1f);
    EXPECT_FALSE(overlay->IsShown());
}

}  // namespace
}  // namespace ruvi
