/*
 * Checks the map screen and the way home in a whole game started from a saved state. A test starts
 * from a SavedGame, adjusts the live state where the save has no field for it, opens the map
 * through the HUD, and compares points, ship, map buttons and player state before and after a
 * trip. Facts about levels and maps come from the shipped content, so the expectations follow it
 * when it grows. The last test calls the sign's placement function alone, without a session.
 */
#include "screens/progress/map_menu.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "hud/game_menu.h"
#include "localization/localization.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/navigation_service.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_geometry.h"
#include "screens/common/screen_context.h"
#include "screens/progress/home_menu.h"
#include "screens/progress/map_item.h"
#include "screens/progress/progress_fixture.h"
#include "state/content/content_loader.h"
#include "state/fish_body.h"
#include "state/player_state.h"
#include "state/records/global_config.h"
#include "ui_kit/shadow_text.h"

namespace ruvi::test {
namespace {

// The shipped levels, read from the content as the game reads it.
const std::vector<LevelConfig>& ShippedLevels() {
    // Loaded once, at the first call, and kept for the whole run, which keeps the returned
    // reference valid.
    static const auto loaded = LoadContent(std::filesystem::path(RUVI_SOURCE_DIR) / "content",
                                           std::filesystem::path(RUVI_SOURCE_DIR) / "assets");
    return loaded.config->levels;
}
size_t ShippedLevelCount() {
    return ShippedLevels().size();
}
// Index of the last level whose mapNumber is 0. The whole list is scanned, so the result does not
// depend on those levels standing together.
int LastLevelOfFirstMap() {
    int last = 0;
    for (size_t i = 0; i < ShippedLevels().size(); ++i) {
        if (ShippedLevels()[i].mapNumber == 0) last = static_cast<int>(i);
    }
    return last;
}

class MapScreen : public ProgressFixture {
protected:
    // Starts on `level` with its last goal caught.
    void StartComplete(int level, const SavedGame& base = {}) {
        // The level and best level of the base are overwritten; the rest, such as experience, is
        // kept.
        SavedGame saved = base;
        saved.level = level;
        saved.bestLevel = level;
        StartFrom(saved);
        // SavedGame has no field for this, so it is set on the running state, and it has to happen
        // before the map is opened.
        State().isLevelComplete = true;
    }
    // Searches the active map only and gives null for a level that lies on another one. PointAt
    // and ExpectShipBeside use the result directly, so they need a level on the active map.
    MapPoint* Point(int contentLevel) {
        for (const Handle<MapPoint>& point : Map().activeMap->points) {
            if (point->levelNumber == contentLevel) return point.Get();
        }
        return nullptr;
    }
    std::vector<MapPoint*> Tappable() {
        std::vector<MapPoint*> live;
        for (const Handle<MapPoint>& point : Map().activeMap->points) {
            if (point->button->IsInteractable()) live.push_back(point.Get());
        }
        return live;
    }
    // The index counts along the strip of map buttons: 0 is the map being shown and 1 the next
    // one, which NextMapLit looks at.
    std::string Label(int button) {
        return Map().mapButtons[static_cast<size_t>(button)]->GetComponentInChildren<ShadowText>()->GetText();
    }
    float Alpha(int button) {
        return Map().mapButtons[static_cast<size_t>(button)]->GetComponent<CanvasGroup>()->alpha;
    }
    Vec2 ShipAt() { return Map().shipButton->GetComponent<RectTransform>()->AnchoredPosition(); }
    Vec2 PointAt(int contentLevel) { return Point(contentLevel)->GetComponent<RectTransform>()->AnchoredPosition(); }
    // The ship stands SHIP_OFFSET to the left of its point, at the same height.
    void ExpectShipBeside(int contentLevel) {
        const Vec2 want = PointAt(contentLevel) - Vec2{MapMenu::SHIP_OFFSET, 0};
        EXPECT_NEAR(ShipAt().x, want.x, 0.01f);
        EXPECT_NEAR(ShipAt().y, want.y, 0.01f);
    }
    bool NextMapLit() {
        return Map().glowButton->ActiveSelf() && Map().mapButtons[1]->GetComponent<Button>()->IsInteractable();
    }
};

TEST_F(MapScreen, AnUnfinishedLevelOffersNothingToTravelTo) {
    // Level numbers count from 0, so this is the second level: point 0 is behind the player and
    // point 2 still ahead.
    StartFrom({.level = 1, .bestLevel = 1});
    OpenMap();
    ASSERT_TRUE(Shown(MapMenu::NAME));
    Shot("map");
    EXPECT_TRUE(Tappable().empty());
    EXPECT_FALSE(NextMapLit());
    EXPECT_FALSE(Map().billboard->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Map().activeMap->glowPoint->ActiveSelf());
    EXPECT_EQ(Point(1)->image->color, MapItem::CURRENT_LOOK);
    EXPECT_EQ(Point(0)->image->color, MapItem::COMPLETE_LOOK);
    EXPECT_EQ(Point(2)->image->color, MapItem::NEXT_LOOK);
    ExpectShipBeside(1);
    EXPECT_EQ(Label(0), "#1");
    EXPECT_EQ(Label(2), "#3");
}

TEST_F(MapScreen, AClickOnTheMapButtonJustAfterEscClosedAPopupOpensTheMap) {
    StartFrom({.level = 1, .bestLevel = 1});
    // Taken while no popup is open. The click goes to this fixed screen position, not to the
    // widget, so whatever lies on top there receives it.
    const Vec2 mapButton = ScreenCentreOf(*Session().GetHud().menu->mapButton->Find("Face")->GetComponent<RectTransform>());
    // The delays put the click at different moments of the help popup's closing: right after Esc,
    // and 0.05 s and 0.1 s later.
    for (const double after : {0.0, 0.05, 0.1}) {
        Backend().Pointer().KeyTap(Key::F1);
        StepSeconds(0.5);
        ASSERT_TRUE(Shown("Keys"));
        Backend().Pointer().KeyTap(Key::Escape);
        Step(2);
        if (after > 0) StepSeconds(after);
        // Pressed and let go within one frame, as a window's click comes, while the help closes.
        Backend().Pointer().Click(mapButton);
        StepSeconds(0.5);
        EXPECT_TRUE(Shown(MapMenu::NAME)) << after << " s after Esc";
        EXPECT_FALSE(Shown("Keys"));
        // Closes the map again, so that each round starts from the bare HUD.
        Session().GetEngine().Navigation().HideAll(FISHER_CATEGORY);
        StepSeconds(0.3);
    }
}

TEST_F(MapScreen, ADoubleTapOnTheNextPointTravelsOneLevelAndTheShipHops) {
    StartComplete(0);
    OpenMap();
    ASSERT_EQ(Tappable(), (std::vector<MapPoint*>{Point(1)}));
    EXPECT_TRUE(Map().billboard->GetGameObject().ActiveSelf());
    Shot("map-next");
    EXPECT_EQ(Map().billboard->waves->GetText(),
              Localization::GetStringWithInt("mapWaves", static_cast<int>(Session().Config().levels[1].waves.size())));
    MapPoint& next = *Point(1);
    // The second tap comes almost at once, when the first has already chosen the trip. It must not
    // add a second level, so the level below is 1 and not 2.
    Backend().Pointer().TapUi(next.GetGameObject()).Wait(2).TapUi(next.GetGameObject());
    Step(8);
    EXPECT_TRUE(Map().IsMoving());
    // The hop gets four steps of HOP_STEP plus a small margin; by then the level has changed,
    // while the map itself may still be closing.
    StepSeconds(4 * MapMenu::HOP_STEP + 0.1);
    EXPECT_EQ(State().levelNumber, 1);
    EXPECT_FALSE(State().isLevelComplete);
    Settle();
    EXPECT_FALSE(Shown(MapMenu::NAME)) << "the map closes after the hop";
    OpenMap();
    ExpectShipBeside(1);
}

TEST_F(MapScreen, TheLastLevelOfAMapLightsTheNextMapAndTheStripSlidesOn) {
    const int last = LastLevelOfFirstMap();
    StartComplete(last);
    OpenMap();
    // The next level lies on another map, so no point on this one leads there; the way on is the
    // lit button of the next map.
    EXPECT_TRUE(Tappable().empty());
    ASSERT_TRUE(NextMapLit());
    Shot("map-next-map");
    GameObject& nextMap = *Map().mapButtons[1];
    Backend().Pointer().TapUi(nextMap).Wait(10).TapUi(nextMap);
    Step(14);
    EXPECT_TRUE(Map().IsMoving());
    StepSeconds(MapMenu::SLIDE_TIME + 0.1);
    EXPECT_EQ(State().levelNumber, last + 1);
    // The argument counts from the current level, so 0 asks for the level just reached, which is
    // on the second map.
    EXPECT_EQ(State().GetLevel(0).mapNumber, 1);
    Settle();
    EXPECT_FALSE(Shown(MapMenu::NAME));
    OpenMap();
    EXPECT_EQ(Label(0), "#2");
    EXPECT_EQ(Label(1), "#3");
    EXPECT_EQ(Label(2), "#4");
    // After the slide the strip is back at rest: the first button is fully visible and carries the
    // new map's number, and the fourth is faded out.
    EXPECT_FLOAT_EQ(Alpha(0), 1);
    EXPECT_FLOAT_EQ(Alpha(3), 0);
    ASSERT_NE(Point(last + 1), nullptr);
    EXPECT_EQ(Point(last + 1)->image->color, MapItem::CURRENT_LOOK);
}

TEST_F(MapScreen, PastTheLastContentLevelTheMapFollowsTheRepeatingLevels) {
    const int count = static_cast<int>(ShippedLevelCount());
    // Level numbers keep growing while the content repeats. With 10 levels, for example, level 19
    // is shown at point 9, and the trip leads to level 20, shown at point 0 of the first map.
    StartComplete(2 * count - 1);  // the last level of the content, on its second round
    OpenMap();
    const int last = count - 1;
    ASSERT_NE(Point(last), nullptr) << "the current level has its point";
    EXPECT_EQ(Point(last)->image->color, MapItem::CURRENT_LOOK);
    ExpectShipBeside(last);
    ASSERT_TRUE(NextMapLit());
    Tap(*Map().mapButtons[1]);
    // The extra half second lets the map close after the slide, so that OpenMap really opens it
    // afresh.
    StepSeconds(MapMenu::SLIDE_TIME + 0.5);
    EXPECT_EQ(State().levelNumber, 2 * count);
    OpenMap();
    EXPECT_EQ(Label(0), "#1");
    EXPECT_EQ(Point(0)->image->color, MapItem::CURRENT_LOOK);
}

TEST_F(MapScreen, TheExperiencePanelShowsTheBankedBonus) {
    StartFrom({.exp = 30, .expNext = 25});
    // Reputation has no field in SavedGame, so it is set on the live state before the panel is
    // filled.
    State().reputation = 5000;
    OpenMap();
    // The shipped ascentRate: each point 5000 × 0.00006 = 30 %, and 30 points make ×10.
    EXPECT_EQ(Map().currentIncomeBonusText->GetText(), "×10.0");
    EXPECT_EQ(Map().currentExpText->GetText(), Localization::GetString("Current:") + " 30 EXP × 30% =");
    EXPECT_EQ(Map().currentReputationText->GetText(), Localization::GetStringWithString("expPerPoint", "30"))
        << "the panel says what the numbers are";
    ASSERT_GE(State().GetExpNext(), 25);
    // The number is read from the state because it may be more than the 25 saved. The spaces
    // around it keep it from matching inside a longer number, as 25 would in 125.
    EXPECT_NE(Map().nextRestartExpText->GetText().find(" " + std::to_string(State().GetExpNext()) + " "),
              std::string::npos);
}

TEST_F(MapScreen, AnAscentBanksTheExperienceRaisesTheRewardAndReplaysLevelOne) {
    // Enough experience that going home pays the ×3 the shipped content asks for.
    StartComplete(6, {.exp = 5, .expNext = 2500});
    // Each point of experience is worth a share of the reputation, so without any reputation the
    // ascent could not raise the reward.
    State().DetectFirstCatch(Session().Config().fishes[3].fishConfig);
    ASSERT_GT(State().reputation, 0) << "a fish caught for the first time gives reputation";
    // Brings the reward up to date first, so that the comparison at the end measures the ascent
    // alone.
    State().CalculateAll();
    const double rewardBefore = State().reward;
    OpenMap();
    Tap(Ui("ScreensCanvas/Map/Panel/Body/Experience/Collect"));
    Settle();
    ASSERT_TRUE(Shown(HomeMenu::NAME));
    Shot("home");
    EXPECT_EQ(Ui("ScreensCanvas/Home/Panel/Body/Needs").GetComponent<ShadowText>()->GetText(), "")
        << "an open way home needs no word";
    // Must be read before Confirm, since the ascent moves this amount into exp and leaves expNext
    // at 0.
    const int gathered = State().GetExpNext();
    EXPECT_EQ(Ui("ScreensCanvas/Home/Panel/Body/Exp").GetComponent<ShadowText>()->GetText(),
              "+" + std::to_string(gathered) + " EXP");
    Tap(Ui("ScreensCanvas/Home/Panel/Body/Confirm"));
    Settle();
    EXPECT_FALSE(Shown(HomeMenu::NAME));
    EXPECT_FALSE(Shown(MapMenu::NAME));
    EXPECT_EQ(State().exp, 5 + gathered);
    EXPECT_EQ(State().expNext, 0);
    EXPECT_EQ(State().levelNumber, 0);
    EXPECT_FALSE(State().isLevelComplete);
    EXPECT_GT(State().reward, rewardBefore);
    // The first level counts its goal again.
    FishBody goal;
    goal.fishConfig = &State().GetWave().GetGoalFish(Session().Config()).fishConfig;
    // With so little life left a single hit catches the fish. A progress of exactly 1 shows that
    // the wave's count began again.
    goal.lives = 0.001;
    State().HitFish(goal);
    EXPECT_EQ(State().waveProgress, 1);
    OpenMap();
    EXPECT_EQ(Point(0)->image->color, MapItem::CURRENT_LOOK);
}

TEST_F(MapScreen, AWayHomeThatPaysTooLittleSaysWhatItNeeds) {
    StartComplete(6, {.exp = 0, .expNext = 1});
    State().CalculateAll();
    // Asserted first, so that a content change which opens the way home fails here and not at a
    // puzzling label below.
    ASSERT_FALSE(State().CanAscend());
    OpenMap();
    Tap(Ui("ScreensCanvas/Map/Panel/Body/Experience/Collect"));
    Settle();
    ASSERT_TRUE(Shown(HomeMenu::NAME));
    // The required factor comes from the config, so the expected text follows the content.
    const double needed = State().globalConfig->economy.ascentMinGain;
    EXPECT_EQ(Ui("ScreensCanvas/Home/Panel/Body/Needs").GetComponent<ShadowText>()->GetText(),
              Localization::GetStringWithString("homeNeeds", HomeMenu::FactorText(needed)));
    Tap(Ui("ScreensCanvas/Home/Panel/Body/Confirm"));
    Settle();
    EXPECT_TRUE(Shown(HomeMenu::NAME)) << "the shut way home does nothing";
    EXPECT_EQ(State().expNext, 1);
}

TEST(MapSign, StandsClearOfTheStopsTheWayAndTheBoatInsideTheChart) {
    // A zigzag way: the next stop has its neighbours down-left and up-left.
    const std::vector<Vec2> route{{-150, -300}, {100, -100}, {-150, 100}, {100, 300}};
    const Vec2 next = route[1];
    const Vec2 ship{-150 - MapMenu::SHIP_OFFSET, -300};
    const Vec2 half{150, 85};
    // The chart reaches 367 to each side and the sign is 150 wide on each side of its centre, so
    // the centre must stay within 217 of the middle.
    const Vec2 at = MapMenu::SignPlace(next, route, ship, {367, 652}, half);
    EXPECT_LE(at.x + half.x, 367.0f) << "inside the chart";
    EXPECT_GE(at.x - half.x, -367.0f) << "inside the chart";
    // Clear of every stop (their pictures included), of the way between them and of the boat.
    std::vector<Vec2> clear = {ship};
    for (size_t i = 0; i + 1 < route.size(); ++i) {
        // Samples each leg at five places, both stops included; the first leg gives (-25, -200) at
        // its middle. The step of 0.25 is exact in binary, so t does reach 1.
        for (float t = 0; t <= 1; t += 0.25f) clear.push_back(route[i] + (route[i + 1] - route[i]) * t);
    }
    for (const Vec2& p : clear) {
        // A point is covered only when it is nearer than half the sign's size in both directions;
        // touching the edge counts as clear.
        EXPECT_FALSE(std::abs(p.x - at.x) < half.x && std::abs(p.y - at.y) < half.y) << p.x << "," << p.y;
    }
}

}  // namespace
}  // namespace ruvi::test
