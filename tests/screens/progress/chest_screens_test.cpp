/*
 * Drives the chest popups in a running session: a test puts a chest into the player state, taps
 * its button in the event strip, then checks labels, pearls, item counts and the chest count. The
 * chest object is shared between test and session, so a test can rewrite its remaining time and
 * watch the price follow. Restarts show what was really saved. The suite runs in two languages, so
 * expected texts are looked up through Localization instead of being spelled out. The last test
 * checks only the layout of the item column and needs no session.
 */
#include <gtest/gtest.h>

#include <memory>

#include "localization/localization.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "screens/events/player_event_item.h"
#include "screens/events/player_event_list.h"
#include "screens/progress/chest_menu.h"
#include "screens/progress/open_chest_menu.h"
#include "screens/screen_shots.h"
#include "screens/session_fixture.h"
#include "state/player_state.h"
#include "ui_kit/claim_buttons.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/shadow_text.h"

namespace ruvi::test {
namespace {

// DETAIL ends with a slash so that part names can be appended directly; OPENING does not, so its
// parts are added with a leading slash.
const std::string DETAIL = "ScreensCanvas/Chest1/Panel/Body/";
const std::string OPENING = "ScreensCanvas/Open Chest 1";

class ChestScreens : public SessionFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        Start(GetParam());
        Step(2);
    }
    // Returns a reference into the session's config because Hold passes its address on to the
    // chest; the address of a local copy would dangle.
    const ChestConfig& Kind(int id) {
        for (const ChestTemplate& c : Session().Config().chests) {
            if (c.chestConfig.id == id) return c.chestConfig;
        }
        throw std::out_of_range("no chest kind");
    }
    // Puts a chest straight into the player state. The time is the countdown left in seconds, and
    // the items are indexes into the config's item list, where a repeated index means two of that
    // item. A null kind makes a chest whose kind no longer exists.
    std::shared_ptr<PlayerChest> Hold(const ChestConfig* kind, float time, std::vector<int> items) {
        auto chest = std::make_shared<PlayerChest>();
        chest->chestConfig = kind;
        chest->time = time;
        chest->items = std::move(items);
        State().AddChest(chest, false);
        return chest;
    }
    // A tap on the chest's button in the event strip.
    void Inspect(const std::shared_ptr<PlayerChest>& chest) {
        Step();  // the strip lays out the new button
        for (PlayerEventItem* item : PlayerEventList::instance->Items()) {
            // The match is by object identity, so the pointer must be the one the state holds now;
            // after a restart the one from before finds no button.
            if (item->playerEvent->eventData == chest) Tap(*item);
        }
        // Waits a little longer than the opening animation, so that later taps meet a popup at
        // rest.
        StepSeconds(PopupFrame::OPEN_TIME + 0.05);
    }
    int Owned(int itemIndex) {
        return State().GetItemState(Session().Config().items[static_cast<size_t>(itemIndex)]).count;
    }
    std::string Label(const std::string& path) { return Ui(path).GetComponent<ShadowText>()->GetText(); }
    Button& OpenButton() { return *Ui(DETAIL + "OpenButton").GetComponent<Button>(); }
    OpenChestMenu& Opening() { return *Ui(OPENING).GetComponent<OpenChestMenu>(); }
    std::string Lang() const { return GetParam(); }
};

TEST_P(ChestScreens, TheCostFallsWithTheTimeLeftAndIsRedWhenThePearlsAreShort) {
    const ChestConfig& kind = Kind(1);  // 1800 s, 20 pearls
    // Just over half the countdown left (the chest clock runs on): 10.5 pearls, cut to 10.
    auto chest = Hold(&kind, kind.openTime * 0.525f, {0, 1});
    // Four pearls are fewer than the price of 10, which turns the price red and disables the
    // button; the same four cover the price of 3 further down.
    State().pearlResource = 4;
    Inspect(chest);
    ASSERT_TRUE(Shown("Chest1"));
    // This chest holds two items, yet the title reads 2-3: a range, not the exact count.
    EXPECT_EQ(Label(DETAIL + "Title"), Localization::GetString("Items:") + " 2-3") << "as many as the chest can hold";
    EXPECT_EQ(Label(DETAIL + "OpenButton/Price"), Localization::GetString("(cost:") + " <color=red>10</color>");
    EXPECT_FALSE(OpenButton().IsInteractable());
    EXPECT_TRUE(SaveShot(Session(), "chest_detail", Lang()));
    Tap(OpenButton());
    EXPECT_TRUE(Shown("Chest1")) << "not affordable: nothing happens";
    EXPECT_EQ(State().GetChestCount(), 1);

    chest->time = kind.openTime * 0.175f;  // 3.5 pearls, cut to 3
    Step();
    EXPECT_EQ(Label(DETAIL + "OpenButton/Price"), Localization::GetString("(cost:") + " 3");
    EXPECT_TRUE(OpenButton().IsInteractable());
    struct Case {
        float left;
        int cost;
    };
    // The price is the share of the opening time still left, times 20, cut down and not rounded:
    // 0.19 gives 3.8 and so 3. A countdown of three times the opening time still costs 20, the
    // full price. No step runs between setting the time and asking, so the chest clock cannot
    // shift the result.
    for (const Case c : {Case{1, 20}, Case{0.5f, 10}, Case{0.19f, 3}, Case{0, 0}, Case{3, 20}}) {
        chest->time = kind.openTime * c.left;
        EXPECT_EQ(chest->OpenCost(), c.cost) << c.left;
    }
}

TEST_P(ChestScreens, AChestOpenedWithPearlsPaysItsItemsOnceWhateverIsTappedDuringTheOpening) {
    const ChestConfig& kind = Kind(1);
    // Item 1 is in the chest twice, so the player must gain two of it, not one.
    auto chest = Hold(&kind, kind.openTime * 0.525f, {0, 1, 1});
    State().pearlResource = 30;
    const int first = Owned(0), second = Owned(1);
    Inspect(chest);
    Tap(OpenButton());
    // Payment, items and removal of the chest all happen at the tap, before the opening animation
    // plays; that is why nothing tapped later can change them.
    EXPECT_EQ(State().pearlResource, 20) << "half the countdown left: half the price";
    EXPECT_EQ(Owned(0), first + 1);
    EXPECT_EQ(Owned(1), second + 2);
    EXPECT_EQ(State().GetChestCount(), 0);
    EXPECT_TRUE(Shown("Open Chest 1"));
    EXPECT_FALSE(Shown("Chest1"));
    // A stale second press of the open button, and taps during the opening.
    Ui("ScreensCanvas/Chest1").GetComponent<ChestMenu>()->Open();
    Tap(OPENING + "/Panel");
    StepSeconds(1.3);
    Tap(OPENING + "/Panel");
    EXPECT_TRUE(Shown("Open Chest 1")) << "a tap before every item is out does nothing";
    EXPECT_EQ(State().pearlResource, 20);
    EXPECT_EQ(Owned(1), second + 2);
    StepSeconds(0.8);
    EXPECT_TRUE(SaveShot(Session(), "chest_opening", Lang()));
    // Together with the waits above, about 4.1 s have passed since the tap, enough for all three
    // items to come out.
    StepSeconds(2);
    ASSERT_TRUE(Opening().complete);
    EXPECT_EQ(Opening().itemList.size(), 3u);
    EXPECT_TRUE(SaveShot(Session(), "chest_open", Lang()));
    // Read right before the closing tap, so that any money earned by a tap falling through to the
    // water would show as a difference.
    const double money = State().mainResource;
    Tap(OPENING + "/Panel");
    StepSeconds(0.3);
    EXPECT_FALSE(Shown("Open Chest 1"));
    EXPECT_EQ(State().mainResource, money) << "the closing tap never reaches the water";

    Restart();
    Step(2);
    EXPECT_EQ(State().pearlResource, 20);
    EXPECT_EQ(Owned(0), first + 1);
    EXPECT_EQ(Owned(1), second + 2);
    EXPECT_EQ(State().GetChestCount(), 0);
}

TEST_P(ChestScreens, AFreeChestOpensForNothingAndARestartDuringTheOpeningKeepsItsItemsOnce) {
    // The tutorial's chest has no opening time at all: it costs nothing.
    const ChestConfig& tutorial = Kind(3);
    // With countdown and opening time both 0, a plain ratio would be 0 / 0; the price still has to
    // come out as 0.
    auto chest = Hold(&tutorial, 0, {2, 3});
    State().pearlResource = 0;
    const int a = Owned(2), b = Owned(3);
    Inspect(chest);
    EXPECT_EQ(Label(DETAIL + "OpenButton/Price"), Localization::GetString("(cost:") + " 0");
    ASSERT_TRUE(OpenButton().IsInteractable());
    Tap(OpenButton());
    EXPECT_EQ(State().pearlResource, 0);
    StepSeconds(1.5);
    // The items were credited at the tap, so leaving in the middle of the opening must neither
    // lose them nor credit them again, and the opening screen does not come back.
    Restart();
    Step(2);
    EXPECT_EQ(Owned(2), a + 1);
    EXPECT_EQ(Owned(3), b + 1);
    EXPECT_EQ(State().GetChestCount(), 0);
    EXPECT_FALSE(Shown("Open Chest 1"));
}

TEST_P(ChestScreens, AChestWhoseKindIsGoneIsShownAndCanBeRemoved) {
    auto chest = Hold(nullptr, 100, {0});
    // Saved by hand so that the restart has the chest to load. The loaded chest is a new object,
    // which is why playerChests[0] is inspected afterwards and not the pointer from Hold.
    State().SaveChests();
    Restart();
    Step(2);
    ASSERT_EQ(State().GetChestCount(), 1);
    Inspect(State().playerChests[0]);
    ASSERT_TRUE(Shown("Chest1"));
    EXPECT_EQ(Label(DETAIL + "Title"), Localization::GetString("chestGone"));
    const int items = Owned(0);
    Tap(OpenButton());
    EXPECT_EQ(State().GetChestCount(), 0);
    EXPECT_EQ(Owned(0), items) << "a chest of no kind gives nothing";
    StepSeconds(0.3);
    EXPECT_FALSE(Shown("Chest1"));
}

TEST_P(ChestScreens, APearlChestPaysWithinItsRangeAfterTheVideoOnly) {
    const ChestConfig& kind = Kind(2);
    auto chest = Hold(&kind, 0, {});
    Inspect(chest);
    ASSERT_TRUE(Shown("PearlChest"));
    EXPECT_EQ(Label("ScreensCanvas/PearlChest/Panel/Body/Range/Value"),
              std::to_string(kind.min) + "-" + std::to_string(kind.max));
    EXPECT_TRUE(SaveShot(Session(), "pearl_chest", Lang()));
    ClaimButtons& claim = *Ui("ScreensCanvas/PearlChest/Panel/Body/Claims").GetComponent<ClaimButtons>();
    const int pearls = State().pearlResource;
    Tap(*claim.video);
    EXPECT_EQ(State().GetChestCount(), 1) << "no video ready: the chest stays";
    // Gives the video time to become ready; the tap after it starts the video, and the 60 s that
    // follow let it finish and pay.
    StepSeconds(12);
    Tap(*claim.video);
    StepSeconds(60);
    EXPECT_EQ(State().GetChestCount(), 0);
    // The test does not fix the amount paid, so it checks only that the gain lies in the kind's
    // range, both ends included.
    EXPECT_GE(State().pearlResource, pearls + kind.min);
    EXPECT_LE(State().pearlResource, pearls + kind.max);
    EXPECT_FALSE(Shown("PearlChest"));
}

// Each value is used twice: as the language the session starts in and as part of the screenshot's
// name.
INSTANTIATE_TEST_SUITE_P(BothLanguages, ChestScreens, ::testing::Values("en-US", "ru-RU"));

TEST(ChestColumn, ItemsLineUpDownTheMiddle) {
    struct Case {
        int place;
        Vec2 at;
    };
    // The first item sits at y = 20 and each further one 150 lower, so place 5 is at 20 - 5 * 150
    // = -730.
    for (const Case c : {Case{0, {0, 20}}, Case{1, {0, -130}}, Case{2, {0, -280}}, Case{5, {0, -730}}}) {
        const Vec2 at = OpenChestMenu::PlaceOf(c.place);
        EXPECT_FLOAT_EQ(at.x, c.at.x) << c.place;
        EXPECT_FLOAT_EQ(at.y, c.at.y) << c.place;
    }
}

}  // namespace
}  // namespace ruvi::test
