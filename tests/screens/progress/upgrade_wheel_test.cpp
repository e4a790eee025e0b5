/*
 * Scrolls the upgrade screen with the mouse wheel and checks that the rows can be reached and
 * used. StartWithLongLists buys enough upgrades to make the list overflow, Roll turns the wheel
 * until a condition holds, and InView decides whether a row is fully visible. One test goes down
 * and back up on two tabs; the other checks that the wheel acts only over the list, then buys from
 * the row it brought into view.
 */
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_geometry.h"
#include "screens/progress/progress_fixture.h"
#include "screens/progress/upgrade_menu.h"
#include "screens/progress/upgrade_rows.h"
#include "sim/play_policy.h"
#include "state/player_state.h"
#include "ui_kit/tab_strip.h"

namespace ruvi::test {
namespace {

// The mouse wheel on the real upgrade screen, as a desktop player scrolls it: the pointer rests
// over a list and the wheel turns, one notch a frame.
class UpgradeWheel : public ProgressFixture {
protected:
    // At level 12 with every line offered bought three times, the upgrade list runs past its view.
    void StartWithLongLists() {
        StartFrom({.money = 0, .level = 12, .bestLevel = 12});
        for (int round = 0; round < 3; ++round) {
            for (const UpgradeConfig& line : Session().Config().upgrades) {
                // Asked again in each round, because purchases can change what is offered. A line
                // that first appears in the second round is bought at most twice.
                if (!PlayPolicy::IsOffered(State(), line)) continue;
                // Gives exactly the price of the next purchase, so the loop leaves the balance
                // where it started.
                State().RewardMainResource(State().GetUpgradePrice(line));
                State().PurchaseUpgrade(line);
            }
        }
    }
    static const RectTransform& ViewOf(const GameObject& row) {
        // The visible window is the rectangle of the ScrollRect above the row. It stays put while
        // the rows move, which makes it the measure for InView and a fixed place for the pointer.
        return *row.GetComponentInParent<ScrollRect>()->GetComponent<RectTransform>();
    }
    static bool InView(const GameObject& row) {
        const PixelRect view = ScreenRectOf(ViewOf(row));
        const PixelRect box = ScreenRectOf(*row.GetComponent<RectTransform>());
        // The whole height of the row must fit, with half a pixel of slack for rounding. In a view
        // from 100 to 500, a row of height 60 counts at y 440 but not at 441. Sideways position is
        // not looked at.
        return box.y >= view.y - 0.5f && box.y + box.height <= view.y + view.height + 0.5f;
    }
    // Turns the wheel one notch at a time over `at` until `done`, at most `most` notches; how many.
    template <class Done>
    int Roll(Vec2 at, float notch, int most, Done done) {
        int turned = 0;
        while (!done() && turned < most) {
            Backend().Pointer().Wheel(at, {0, notch});
            // One frame for each notch, so that done() sees the list after it has moved.
            Step();
            ++turned;
        }
        return turned;
    }
};

TEST_F(UpgradeWheel, TheWheelBringsARowBelowTheEdgeIntoViewOnBothLongTabsAndBackToTheTop) {
    StartWithLongLists();
    OpenUpgrades();
    ASSERT_TRUE(Shown(UpgradeMenu::NAME));
    // The upgrade lines and the team; the sixteen item cells fit their view.
    for (int tab = 0; tab < 2; ++tab) {
        SCOPED_TRACE(tab);
        Tap(*Upgrades().tabs->Tab(tab));
        Settle(0.2);
        const std::vector<GameObject*> rows = Upgrades().Rows(tab);
        ASSERT_GT(rows.size(), 1u);
        GameObject& first = *rows.front();
        GameObject& last = *rows.back();
        ASSERT_FALSE(InView(last)) << "the list fits its view; the test needs a longer one";
        // Aims at the centre of the view and not of the last row, which is still outside it.
        const Vec2 overList = ScreenCentreOf(ViewOf(last));

        const int down = Roll(overList, -1, 40, [&] { return InView(last); });
        EXPECT_TRUE(InView(last)) << "after " << down << " notches";
        EXPECT_GT(down, 1) << "a notch moves the list a step, not all the way";
        EXPECT_FALSE(InView(first));
        Shot("upgrades-wheel-tab" + std::to_string(tab));

        const int up = Roll(overList, 1, 40, [&] { return InView(first); });
        EXPECT_TRUE(InView(first));
        // One notch of difference is allowed, since the list can stop at its end partway through a
        // notch.
        EXPECT_NEAR(up, down, 1) << "as many notches back up";
    }
}

TEST_F(UpgradeWheel, TheRowBroughtIntoViewTakesATapAndTheWheelElsewhereLeavesTheList) {
    StartWithLongLists();
    OpenUpgrades();
    const std::vector<GameObject*> rows = Upgrades().Rows(0);
    ASSERT_GT(rows.size(), 1u);
    const UpgradeMenuItem& lastRow = *rows.back()->GetComponent<UpgradeMenuItem>();
    // Bound to the config's line, so the level can still be read after the purchase, when the row
    // may have been rebuilt.
    const UpgradeConfig& lastLine = *lastRow.upgrade;
    auto& view = *rows.back()->GetComponentInParent<ScrollRect>();
    const PixelRect list = ScreenRectOf(ViewOf(*rows.back()));

    // Points 20 pixels above the top edge of the list. A position of 1 means the top, so five
    // notches down must leave it there.
    Backend().Pointer().Wheel({list.x + list.width / 2, list.y - 20}, {0, -5});
    Step();
    EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 1) << "the wheel over the panel above leaves the list";

    // Forty notches in a single frame overshoot the list, which has to stop at its end with the
    // last row in view.
    Backend().Pointer().Wheel(ScreenCentreOf(ViewOf(*rows.back())), {0, -40});
    Step();
    ASSERT_TRUE(InView(*rows.back()));
    const int level = State().GetUpgradeLevel(lastLine);
    State().RewardMainResource(State().GetUpgradePrice(lastLine));
    // Gives the row time to take up the new money before the tap, as an unaffordable row ignores
    // it.
    Settle(0.2);
    Tap(*lastRow.purchaseButton);
    EXPECT_EQ(State().GetUpgradeLevel(lastLine), level + 1) << "the row rolled into view is bought";
}

}  // namespace
}  // namespace ruvi::test
