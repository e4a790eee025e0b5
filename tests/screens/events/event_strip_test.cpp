/*
 * Checks the strip of event buttons on the HUD: which buttons it holds, in what order, where they
 * stand and what a tap does. The tests change the player state, step a frame or two so that the
 * list and its layout follow, then compare the buttons' boxes in canvas units or the events behind
 * them. A fresh session already has a quest event, so the counts are one higher than what a test
 * adds. Positions have to be read again after each change, since a box is a snapshot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "hud/game_menu.h"
#include "hud/shadow_text.h"
#include "hud/wave_panel.h"
#include "platform/core/affine2.h"
#include "platform/core/game_object.h"
#include "platform/log_capture.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_geometry.h"
#include "platform/ui/scroll_rect.h"
#include "screens/common/popup_stack.h"
#include "screens/events/events_fixture.h"
#include "screens/events/player_event_item.h"
#include "screens/events/player_event_list.h"
#include "state/player_state.h"

namespace ruvi::test {
namespace {

// A rectangle on the canvas, in canvas units.
struct Box {
    Vec2 min;
    Vec2 max;
    // The comparisons are strict, so boxes that merely touch do not overlap: one ending at x = 100
    // and one starting there are apart.
    bool Overlaps(const Box& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    // Allows half a unit of rounding in the layout: a left edge at -540.4 still counts as inside
    // one at -540.
    bool Inside(const Box& o) const {
        return min.x >= o.min.x - 0.5f && max.x <= o.max.x + 0.5f && min.y >= o.min.y - 0.5f && max.y <= o.max.y + 0.5f;
    }
};

// Transforms two opposite corners and sorts them, so a mirrored scale still gives min below max.
// Two corners are enough as long as the object is not turned by an odd angle.
Box BoxOf(const GameObject& object) {
    const RectTransform& rect = *object.GetComponent<RectTransform>();
    const Affine2 world = rect.GetTransform().WorldMatrix();
    const Vec2 a = world.Apply(rect.LocalMin());
    const Vec2 b = world.Apply(rect.LocalMin() + rect.Size());
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

class EventStrip : public EventsFixture {
protected:
    void SetUp() override {
        Start();
        Step(2);
    }
    // The list registers itself as the instance, so this may be called only once the session has
    // started.
    PlayerEventList& List() { return *PlayerEventList::instance; }
    // The chest points at its config inside the global config and does not own it. The loop does
    // not stop at a match, so with several templates of one type the last is taken. The chest is
    // returned so that a test can find its button or remove it later.
    PlayerChestPtr AddChest(ChestType type) {
        auto chest = std::make_shared<PlayerChest>();
        for (const ChestTemplate& c : State().globalConfig->chests) {
            if (c.chestConfig.type == type) chest->chestConfig = &c.chestConfig;
        }
        chest->time = 600;
        State().AddChest(chest, false);
        return chest;
    }
    // Puts the event straight into the state, for kinds that need no data of their own here.
    void AddEvent(PlayerEventType type, const std::string& icon) {
        auto e = std::make_shared<PlayerEvent>();
        e->eventType = type;
        e->icon = icon;
        State().AddEvent(e);
    }
    GameObject& View() { return Ui("HudCanvas/Hud/EventStrip"); }
};

TEST_F(EventStrip, ManyEventsWrapInsideTheStripClearOfTheWavePanelAndTheButtons) {
    // Every chest the fisherman may bring, and every other kind.
    for (int i = 0; i < 8; ++i) AddChest(i % 2 == 0 ? ChestType::Items : ChestType::Money);
    const GlobalConfig& c = *State().globalConfig;
    AddEvent(PlayerEventType::FISHNET, c.FishnetEventIcon);
    AddEvent(PlayerEventType::DAILY, c.dailyIcon);
    State().Gold();
    State().GrantCritBonus(2);
    State().GrantValueBonus(3);
    Step(2);
    // Eight chests, the fishnet, the daily event, gold and the two bonuses make 13, and the quest
    // that is there from the start makes 14.
    ASSERT_EQ(List().Items().size(), 14u);

    const Box view = BoxOf(View());
    // The canvas is 1080 by 1920 units with its origin in the middle.
    const Box canvas{{-540, -960}, {540, 960}};
    EXPECT_TRUE(view.Inside(canvas));
    EXPECT_GT(view.max.y - view.min.y, 1000) << "the strip takes the height between the HUD's boxes";
    const GameMenu& menu = *Session().GetHud().menu;
    EXPECT_FALSE(view.Overlaps(BoxOf(Session().GetHud().wavePanel->GetGameObject())));
    for (const Handle<GameObject>& button : {menu.mapButton, menu.upgradeButton, menu.ankorButton}) {
        EXPECT_FALSE(view.Overlaps(BoxOf(*button))) << button->Name();
    }
    EXPECT_FALSE(view.Overlaps(BoxOf(Ui("HudCanvas/Hud/Damage"))));
    for (const PlayerEventItem* item : List().Items()) {
        EXPECT_TRUE(BoxOf(item->GetGameObject()).Inside(view)) << "all fourteen are in view without scrolling";
    }
}

TEST_F(EventStrip, MoreEventsThanFitScrollIntoView) {
    for (int i = 0; i < 30; ++i) AddChest(ChestType::Items);
    // Thirty chests and the quest are 31 buttons, which at two to a row need 16 rows.
    Step(2);
    const Box view = BoxOf(View());
    const std::vector<PlayerEventItem*> items = List().Items();
    EXPECT_FALSE(BoxOf(items.back()->GetGameObject()).Inside(view));
    // 0 is the bottom of the scroll range. The new position reaches the buttons with the next
    // frame.
    View().GetComponent<ScrollRect>()->SetVerticalNormalizedPosition(0);
    Step();
    EXPECT_TRUE(BoxOf(items.back()->GetGameObject()).Inside(view)) << "scrolled to the bottom";
    EXPECT_FALSE(BoxOf(items.front()->GetGameObject()).Inside(view));
}

TEST_F(EventStrip, ButtonsKeepTheOrderOfTheirEventsAndARemovedOneLeavesTheOthersInPlace) {
    const PlayerChestPtr first = AddChest(ChestType::Items);
    const PlayerChestPtr second = AddChest(ChestType::Money);
    Step();
    std::vector<PlayerEventItem*> items = List().Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->playerEvent->eventType, PlayerEventType::QUEST);
    EXPECT_EQ(items[1]->playerEvent->eventData, first);
    EXPECT_EQ(items[2]->playerEvent->eventData, second);
    // Taken before the removal, to show that the remaining chest does not shift at all.
    const Box firstBox = BoxOf(items[1]->GetGameObject());

    State().RemoveChest(second);
    Step();
    items = List().Items();
    ASSERT_EQ(items.size(), 2u);
    // Adding or removing a chest changes the list behind Items, so it is fetched again before this
    // check.
    EXPECT_EQ(items[1]->playerEvent->eventData, first);
    EXPECT_EQ(BoxOf(items[1]->GetGameObject()).min, firstBox.min);
}

// Lists the names of the faces in strip order. Chest faces carry their place among the chests, so
// the same button can change from Chest2 to Chest1.
std::vector<std::string> FaceNames(const PlayerEventList& list) {
    std::vector<std::string> names;
    for (const PlayerEventItem* item : list.Items()) names.push_back(item->face->Name());
    return names;
}

TEST_F(EventStrip, ButtonsStandByKindThenAgeAndKeepThatOrderAcrossRestartsAndClaims) {
    // Added in a different order from the one expected below: gold first, the fishnet between two
    // chests. The kind decides the place, and the age matters only between the two chests.
    State().Gold();
    const PlayerChestPtr items = AddChest(ChestType::Items);
    AddEvent(PlayerEventType::FISHNET, State().globalConfig->FishnetEventIcon);
    const PlayerChestPtr money = AddChest(ChestType::Money);
    Step(2);
    using Names = std::vector<std::string>;
    EXPECT_EQ(FaceNames(List()), (Names{"Quest", "Fishnet", "Chest1", "Chest2", "Gold"}));
    EXPECT_EQ(List().Items()[2]->playerEvent->eventData, items);
    // Canvas y grows upwards, so a button in a lower row has its top edge below the bottom edge of
    // the first one.
    EXPECT_LT(BoxOf(List().Items()[2]->GetGameObject()).max.y, BoxOf(List().Items()[0]->GetGameObject()).min.y)
        << "the layout places them in that order, two to a row";

    // Saved right before the restart, so that these two chests are the ones loaded, oldest first.
    State().SaveChests();
    Restart();
    Step(2);
    ASSERT_GE(List().Items().size(), 3u);
    EXPECT_EQ(FaceNames(List())[0], "Quest");
    // Asks the list anew on each call, so the same index can be checked before and after the
    // claim. The index must belong to a chest, since the cast gives null for other event data.
    const auto chestKind = [this](std::size_t i) {
        return std::dynamic_pointer_cast<PlayerChest>(List().Items()[i]->playerEvent->eventData)->chestConfig->type;
    };
    std::vector<PlayerEventItem*> after = List().Items();
    // Searched by kind, because the number of buttons ahead of the chests need not be the same
    // after a restart.
    const auto firstChest = std::find_if(after.begin(), after.end(), [](const PlayerEventItem* item) {
        return item->playerEvent->eventType == PlayerEventType::CHEST;
    });
    ASSERT_NE(firstChest, after.end());
    const std::size_t at = static_cast<std::size_t>(firstChest - after.begin());
    EXPECT_EQ(chestKind(at), ChestType::Items) << "the older chest stays first after a restart";
    EXPECT_EQ(chestKind(at + 1), ChestType::Money);

    // Claiming the older chest moves only the chests after it.
    State().RemoveChest(std::dynamic_pointer_cast<PlayerChest>(after[at]->playerEvent->eventData));
    Step(2);
    EXPECT_EQ(FaceNames(List())[0], "Quest");
    // The newer chest has moved up into the freed place and takes over its number too.
    EXPECT_EQ(chestKind(at), ChestType::Money);
    EXPECT_EQ(List().Items()[at]->face->Name(), "Chest1");
}

TEST_F(EventStrip, NoButtonMovesUnderAPressAndTheStripSettlesAtTheLift) {
    const PlayerChestPtr first = AddChest(ChestType::Items);
    const PlayerChestPtr second = AddChest(ChestType::Money);
    Step();
    ASSERT_EQ(List().Items().size(), 3u);
    const Box firstBox = BoxOf(List().Items()[1]->GetGameObject());
    const Box secondBox = BoxOf(List().Items()[2]->GetGameObject());
    // The pointer is kept across the removal, so the checks follow one button and not whichever
    // stands at that index.
    PlayerEventItem* secondItem = List().Items()[2];

    Backend().Pointer().Press(ScreenCentreOf(*secondItem->GetGameObject().GetComponent<RectTransform>()));
    Step();
    // The chest ahead goes while the finger is down. Closing the gap at once would slide another
    // button, or none, under the press.
    State().RemoveChest(first);
    Step(2);
    EXPECT_EQ(BoxOf(secondItem->GetGameObject()).min, secondBox.min) << "the button under the finger stays";
    Backend().Pointer().Release();
    Step(2);
    // Box and name both catch up after the lift: the button stands where the first chest was and
    // is now Chest1.
    EXPECT_EQ(BoxOf(secondItem->GetGameObject()).min, firstBox.min) << "after the lift the strip closes up";
    EXPECT_EQ(secondItem->face->Name(), "Chest1");
}

TEST_F(EventStrip, ABonusButtonShowsTheCurrentMultiplier) {
    State().GrantValueBonus(2);
    Step(2);
    PlayerEventItem* bonus = StripButton(PlayerEventType::FISH_VALUE_BONUS);
    ASSERT_NE(bonus, nullptr);
    EXPECT_TRUE(bonus->text->GetGameObject().ActiveSelf());
    EXPECT_EQ(bonus->text->GetText(), "x2");
    // A button without a multiplier keeps its label hidden.
    EXPECT_FALSE(StripButton(PlayerEventType::QUEST)->text->GetGameObject().ActiveSelf());

    // A second bonus while one runs: one button, the new multiplier.
    State().GrantValueBonus(5);
    AddEvent(PlayerEventType::FISH_VALUE_BONUS, State().globalConfig->FishValueEventIcon);
    Step();
    // The quest and one bonus button: the repeated event joins the button that is there, and
    // `bonus` still points at it.
    EXPECT_EQ(List().Items().size(), 2u);
    EXPECT_EQ(bonus->text->GetText(), "x5");
}

TEST_F(EventStrip, ATapClearsTheMarksOfItsKindOnly) {
    AddChest(ChestType::Items);
    AddChest(ChestType::Items);
    Step();
    for (const PlayerEventItem* item : List().Items())
        EXPECT_TRUE(item->indicator->ActiveSelf()) << "new buttons come marked";
    // Only the second chest is tapped, yet the first loses its mark as well, while the quest keeps
    // its own.
    Tap(List().Items()[2]->GetGameObject());
    for (const PlayerEventItem* item : List().Items()) {
        const bool chest = item->playerEvent->eventType == PlayerEventType::CHEST;
        EXPECT_EQ(item->indicator->ActiveSelf(), !chest);
    }
}

TEST_F(EventStrip, TheGoldButtonOpensNothing) {
    State().Gold();
    Step(2);
    // Created just before the tap, so that what the earlier frames logged does not count.
    LogCapture log;
    TapStrip(PlayerEventType::GOLD);
    EXPECT_FALSE(PopupStack::Find(GetScene())->AnyOpen());
    // The tap still counts as seen and clears the mark, even though no popup opens.
    EXPECT_FALSE(StripButton(PlayerEventType::GOLD)->indicator->ActiveSelf());
    EXPECT_EQ(log.Count("no screen opened"), 0) << "gold has no screen to open";
}

}  // namespace
}  // namespace ruvi::test
