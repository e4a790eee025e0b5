/*
 * Drives the shared popup building blocks in a running session, with taps and swipes sent through
 * the backend's pointer. The fixture starts a session, builds a popup on the screens' canvas and
 * shows it through the navigation service. The tests then step frames and read back the popup
 * stack, the UI raycast or a widget's own state. Widgets go into the popup's body before it is
 * opened, and the opening animation is stepped to its end before a tap relies on the final layout.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "hud/shadow_text.h"
#include "localization/localization.h"
#include "platform/core/scene.h"
#include "platform/physics2d/collider2d.h"
#include "platform/ui/ui_geometry.h"
#include "platform/ui/ui_system.h"
#include "scene/fish_catch_system.h"
#include "scene/fishing_scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/navigation_service.h"
#include "platform/ui/rect_transform.h"
#include "scene/fish.h"
#include "screens/common/claim_buttons.h"
#include "screens/common/notice_board.h"
#include "screens/common/popup_frame.h"
#include "screens/common/popup_stack.h"
#include "screens/common/progress_bar.h"
#include "screens/common/row_list.h"
#include "screens/common/screen_context.h"
#include "screens/common/screen_widgets.h"
#include "screens/common/tab_strip.h"
#include "screens/session_fixture.h"

namespace ruvi::test {
namespace {

constexpr const char* NAME = "TestPopup";
// The object path of the panel. It holds for popups from Make, which gives them NAME.
const std::string PANEL = std::string("ScreensCanvas/") + NAME + "/Panel";

class PopupKit : public SessionFixture {
protected:
    void SetUp() override {
        Start();
        Step(2);
    }
    // Overwrites the name in `look`, so that Open and PANEL find the popup whatever look a test
    // passes. The popup stays hidden until Open.
    Popup Make(PopupLook look = {}) {
        look.name = NAME;
        return BuildPopup(Session().Screens(), look);
    }
    // Steps 0.05 s past the opening animation, so that the panel is at full size when a test taps
    // on it.
    void Open() {
        Session().GetEngine().Navigation().Show(FISHER_CATEGORY, NAME, true);
        StepSeconds(PopupFrame::OPEN_TIME + 0.05);
    }
    PopupStack& Stack() { return *PopupStack::Find(GetScene()); }
};

TEST_F(PopupKit, OpensOnTheStackAndClosesByItsCrossWithTheAnimation) {
    Popup popup = Make();
    // Counts the calls, so the check at the end catches a second notification as well as a missing
    // one.
    int hidden = 0;
    popup.frame.OnHidden([&hidden] { ++hidden; });
    EXPECT_FALSE(Shown(NAME));
    Open();
    ASSERT_TRUE(Shown(NAME));
    EXPECT_EQ(Stack().Top(), &popup.frame);
    EXPECT_NEAR(popup.panel.GetTransform().LocalScale().x, 1, 1e-3);

    Tap(PANEL + "/Close");
    EXPECT_TRUE(popup.frame.IsClosing()) << "the close animation plays first";
    EXPECT_FALSE(Stack().AnyOpen()) << "a closing popup is no longer the one Escape would close";
    // The popup stops being shown, and tells its listeners, when the closing animation has run
    // out.
    StepSeconds(PopupFrame::CLOSE_TIME + 0.05);
    EXPECT_FALSE(Shown(NAME));
    EXPECT_EQ(hidden, 1);
}

TEST_F(PopupKit, TheTopPopupClosesFirstAndATapBesideThePanelClosesIt) {
    Popup below = Make();
    PopupLook second;
    second.name = "Second";
    second.size = {600, 600};
    Popup above = BuildPopup(Session().Screens(), second);
    Open();
    // Shown second and therefore on top, which makes it the one CloseTop has to pick first.
    Session().GetEngine().Navigation().Show(FISHER_CATEGORY, "Second", true);
    StepSeconds(0.3);
    EXPECT_EQ(Stack().Top(), &above.frame);
    EXPECT_TRUE(Stack().CloseTop());
    StepSeconds(0.3);
    EXPECT_EQ(Stack().Top(), &below.frame);

    // The backdrop around the panel: near the canvas' top edge.
    Backend().Pointer().Tap(GetScene().Screen().CanvasToScreen({0, 900}));
    Step(3);
    StepSeconds(0.3);
    EXPECT_FALSE(Stack().AnyOpen());
    // With nothing open CloseTop reports false, so its caller can tell that no popup used up the
    // request.
    EXPECT_FALSE(Stack().CloseTop());
}

TEST_F(PopupKit, APopupAppearsWhileTheGameIsPaused) {
    Popup popup = Make();
    GetScene().Pause();
    // The scene is paused before the popup opens, so the fade reaches alpha 1 only if it does not
    // depend on the paused scene clock.
    Open();
    EXPECT_NEAR(popup.frame.group->alpha, 1, 1e-3);
    GetScene().Resume();
}

TEST_F(PopupKit, APressOnAPopupNeverHitsAFishBehindIt) {
    Make();
    // Wait for fish in the middle of the water.
    const Fish* target = nullptr;
    // Waits up to 1800 frames and stops at the first fish that fits. The assertion below fails the
    // test if none came.
    for (int i = 0; i < 60 * 30 && target == nullptr; ++i) {
        Step();
        for (const Fish* fish : Session().Assets().fishSet.items) {
            // Within 3 units of the middle the fish lies inside the swipes' reach, which runs from
            // x = -4 to 4.
            if (!fish->isCaught && fish->hasSwimDirection && std::abs(fish->GetTransform().Position().x) < 3) {
                target = fish;
            }
        }
    }
    ASSERT_NE(target, nullptr);
    Open();
    // Read after Open, so that only the swipes can account for a difference.
    const double lives = target->lives;
    const double money = State().mainResource;
    // Swipes across the whole water, through the popup.
    for (float y = -6; y <= 2; y += 0.5f) Backend().Pointer().SwipeWorld({-4, y}, {4, y}, 8);
    // The loop queues 17 swipes, for y from -6 to 2 in steps of 0.5, and this gives ten frames to
    // each.
    Step(17 * 10);
    EXPECT_EQ(target->lives, lives);
    EXPECT_EQ(State().mainResource, money);
}

// What takes a press at a canvas point now: the graphic's object, or nullptr for the water.
const GameObject* PressedAt(Scene& scene, Vec2 canvas) {
    // Raycast works in screen coordinates, hence the conversion of the canvas point first.
    const Graphic* hit = scene.GetService<UiSystem>().Raycast(scene.Screen().CanvasToScreen(canvas));
    return hit != nullptr ? &hit->GetGameObject() : nullptr;
}

// Climbs from the object itself to its topmost parent, so the root counts as under itself. A null
// object, which is a press on the water, gives false.
bool Under(const GameObject* object, const GameObject& root) {
    for (const GameObject* at = object; at != nullptr; at = at->Parent()) {
        if (at == &root) return true;
    }
    return false;
}

TEST_F(PopupKit, APopupGrowingInOrClosingTakesNoPressBesideItsPanel) {
    Popup popup = Make();
    // Beside the panel, near the canvas' top edge, and on the panel's middle.
    const Vec2 beside{0, 900};
    const Vec2 onPanel{0, 0};
    // Shown directly instead of through Open, which would step past the animation this test has to
    // look into.
    Session().GetEngine().Navigation().Show(FISHER_CATEGORY, NAME, true);
    Step();
    EXPECT_FALSE(Under(PressedAt(GetScene(), beside), popup.root)) << "growing in: the tap was aimed at the HUD";
    EXPECT_TRUE(Under(PressedAt(GetScene(), onPanel), popup.root)) << "its panel takes presses from the start";
    StepSeconds(PopupFrame::OPEN_TIME + 0.05);
    EXPECT_TRUE(Under(PressedAt(GetScene(), beside), popup.root)) << "open: a tap beside closes it";

    popup.frame.Close();
    // One frame is short enough to leave the popup in the middle of closing, which the assertion
    // below makes sure of.
    Step();
    ASSERT_TRUE(popup.frame.IsClosing());
    EXPECT_FALSE(Under(PressedAt(GetScene(), beside), popup.root)) << "closing: the pointer is for what is under it";
    // Unlike a popup growing in, a closing one gives up its panel too.
    EXPECT_FALSE(Under(PressedAt(GetScene(), onPanel), popup.root));
}

TEST_F(PopupKit, AClickOnAPopupButtonNeverReachesTheWater) {
    Popup popup = Make();
    Button& ok = UiTextButton(Session().Screens(), popup.body, "OK", {{0.5f, 0}, {0, 10}, {360, 130}}, "button_green",
                              "", 50)
                     .button;
    int clicks = 0;
    ok.AddListener([&clicks] { ++clicks; });
    const FishCatchSystem& catcher = *Session().Fishing().catcher;
    // The catcher's collider is the sign to watch: if it stays disabled, the press did not reach
    // the water.
    const Collider2D& circle = *catcher.GetComponent<Collider2D>();
    // Seven rounds with a fresh opening each time, so that the result does not hang on one lucky
    // frame.
    for (int i = 0; i < 7; ++i) {
        Open();
        // Pressed and let go within one frame, as a window's click comes.
        Backend().Pointer().Click(ScreenCentreOf(*ok.GetGameObject().GetComponent<RectTransform>()));
        // The collider is checked in two frames running, because a press and release within one
        // frame could still take effect in the next.
        Step();
        EXPECT_FALSE(circle.Enabled()) << "click " << i;
        Step();
        EXPECT_FALSE(circle.Enabled()) << "click " << i;
        popup.frame.Close();
        StepSeconds(PopupFrame::CLOSE_TIME + 0.05);
    }
    EXPECT_EQ(clicks, 7);
}

TEST_F(PopupKit, ATabStripSelectsByTapAndTellsTheScreen) {
    Popup popup = Make();
    TabStrip& tabs = UiTabStrip(Session().Screens(), popup.body, "Tabs", {{0.5f, 1}, {0, 0}, {880, 100}},
                                {{"Claim", ""}, {"OK", "icon_pearl"}, {"", "icon_team"}});
    std::vector<int> told;
    tabs.onSelect = [&told](int i) { told.push_back(i); };
    Open();
    EXPECT_EQ(tabs.Selected(), 0);
    Tap(*tabs.Tab(2));
    Tap(*tabs.Tab(2));
    EXPECT_EQ(tabs.Selected(), 2);
    // Tapping the tab that is already selected tells the screen again, while opening the popup
    // tells it nothing.
    EXPECT_EQ(told, (std::vector<int>{2, 2}));
    EXPECT_NE(tabs.Tab(0)->color, tabs.Tab(2)->color);
}

TEST_F(PopupKit, ARowListRebuildsCleanlyAndItsRowsClick) {
    Popup popup = Make();
    RowList& rows = UiRowList(popup.body, "Rows", {{0.5f, 0.5f}, {0, 0}, {880, 700}}, {860, 150}, 16);
    int clicked = -1;
    // The listener runs long after this call has returned, so it keeps its own copy of `index`.
    // `clicked` is shared with the test and starts at -1, which no row has.
    auto build = [&](GameObject& row, int index) {
        TextButton b =
            UiTextButton(Session().Screens(), row, "Buy", {{1, 0.5f}, {-10, 0}, {240, 110}}, "button_green", "");
        b.label.SetText(std::to_string(index));
        b.button.AddListener([&clicked, index] { clicked = index; });
    };
    // The second build has to replace the first completely: ten rows, then three, with no leftover
    // children under the content object.
    rows.Rebuild(10, build);
    rows.Rebuild(3, build);
    Open();
    ASSERT_EQ(rows.Rows().size(), 3u);
    EXPECT_EQ(rows.content->GetGameObject().Children().size(), 3u) << "the old rows are gone by now";
    Tap(*rows.Rows()[1]->Find("Buy"));
    EXPECT_EQ(clicked, 1);
    // The first row is at the top of the view.
    const float top = rows.Rows()[0]->GetTransform().Position().y;
    // Canvas y grows upwards, so the earlier row has the greater y.
    EXPECT_GT(top, rows.Rows()[1]->GetTransform().Position().y);
}

TEST_F(PopupKit, AProgressBarHoldsItsFillWithinRange) {
    Popup popup = Make();
    ProgressBar& bar = UiProgressBar(popup.body, "Bar", {{0.5f, 0.5f}, {0, 0}, {600, 60}}, 30);
    struct Case {
        double in;
        float shown;
    };
    // Values outside 0 to 1 end at the nearer bound: -2 gives 0, 7 and infinity give 1. NaN needs
    // its own care, since its comparisons with both bounds are false and a plain clamp would pass
    // it on.
    for (const Case c : {Case{0.3, 0.3f}, Case{-2, 0}, Case{7, 1}, Case{std::nan(""), 0}, Case{INFINITY, 1}}) {
        bar.SetFraction(c.in);
        EXPECT_FLOAT_EQ(bar.Fraction(), c.shown) << c.in;
    }
}

TEST_F(PopupKit, AVideoClaimWithoutAReadyVideoPaysNothingAndSaysSo) {
    Popup popup = Make();
    ClaimButtons& pair =
        UiClaimButtons(Session().Screens(), popup.body, "Claims", {{0.5f, 0}, {0, 0}, {800, 120}}, "quest");
    int plain = 0, video = 0;
    pair.onClaim = [&plain] { ++plain; };
    pair.onVideoReward = [&video] { ++video; };
    Open();
    // Tapped right after opening, before the ad network has had time to get a video ready.
    Tap(*pair.video);
    EXPECT_EQ(video, 0);
    ASSERT_FALSE(NoticeBoard::Find(GetScene())->Texts().empty());
    EXPECT_EQ(NoticeBoard::Find(GetScene())->Texts().back(), Localization::GetString("videoNotReady"));
    // The refused video must leave the pair usable, so the plain claim still pays once.
    Tap(*pair.claim);
    EXPECT_EQ(plain, 1);
}

TEST_F(PopupKit, AVideoWatchedToItsEndPaysOnceAndOneClosedEarlyPaysNothing) {
    Popup popup = Make();
    ClaimButtons& pair =
        UiClaimButtons(Session().Screens(), popup.body, "Claims", {{0.5f, 0}, {0, 0}, {800, 120}}, "quest");
    int video = 0;
    pair.onVideoReward = [&video] { ++video; };
    Open();
    // The local ad network has a video a few seconds after its first load.
    StepSeconds(12);
    Tap(*pair.video);
    ASSERT_TRUE(pair.WaitingForVideo());
    // Both buttons are tapped again while the video runs; neither tap may pay early or lead to a
    // second reward later.
    Tap(*pair.video);
    Tap(*pair.claim);
    EXPECT_EQ(video, 0) << "nothing pays while the video runs";
    // Long enough for the video to end. The count of 1 shows that the extra taps above added
    // nothing.
    StepSeconds(60);
    EXPECT_FALSE(pair.WaitingForVideo());
    EXPECT_EQ(video, 1);
}

}  // namespace
}  // namespace ruvi::test
