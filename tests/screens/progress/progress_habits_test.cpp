/*
 * Checks that the autoplay bot can reach an upgrade row hidden below the edge of the list. The
 * test shapes prices and money until the last row is the only sensible buy, then lets the bot play
 * and watches that row's level. Buy() and InView() serve the setup; the bot itself acts on the
 * same session.
 */
#include <gtest/gtest.h>

#include "app/autoplay_bot.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_geometry.h"
#include "screens/progress/progress_fixture.h"
#include "screens/progress/upgrade_menu.h"
#include "screens/progress/upgrade_rows.h"
#include "sim/play_policy.h"
#include "state/player_state.h"

namespace ruvi::test {
namespace {

class ProgressHabits : public ProgressFixture {
protected:
    void Buy(const UpgradeConfig& line) {
        // Hands over exactly the current price, so the purchase can be paid for whatever the
        // balance was.
        State().RewardMainResource(State().GetUpgradePrice(line));
        State().PurchaseUpgrade(line);
    }
    bool InView(const GameObject& row) {
        const PixelRect view = ScreenRectOf(*row.GetComponentInParent<ScrollRect>()->GetComponent<RectTransform>());
        const PixelRect box = ScreenRectOf(*row.GetComponent<RectTransform>());
        // Only the vertical extent counts, and a row cut by either edge is not in view.
        return box.y >= view.y && box.y + box.height <= view.y + view.height;
    }
};

// Later in a run the cheapest line sits below the list's edge: the bot drags the list as a
// person would and buys it, then closes the screen.
TEST_F(ProgressHabits, TheBotDragsTheUpgradeListToACheapLineBelowTheEdgeAndBuysIt) {
    StartFrom({.money = 0, .level = 12, .bestLevel = 12});
    for (int round = 0; round < 3; ++round) {
        for (const UpgradeConfig& line : Session().Config().upgrades) {
            if (PlayPolicy::IsOffered(State(), line)) Buy(line);
        }
    }
    State().mainResource = 0;
    State().SaveMainResource();
    OpenUpgrades();
    const std::vector<GameObject*> rows = Upgrades().Rows(0);
    ASSERT_GT(rows.size(), 1u);
    const UpgradeConfig& last = *rows.back()->GetComponent<UpgradeMenuItem>()->upgrade;
    ASSERT_FALSE(InView(*rows.back())) << "the list fits its view; the test needs more lines";
    // Every other line dearer than the last one, and the money for the last one alone.
    for (GameObject* row : rows) {
        const UpgradeConfig& line = *row->GetComponent<UpgradeMenuItem>()->upgrade;
        // Each buy raises a line's price, and the loop goes on while it is equal or lower, so the
        // last line ends strictly cheapest. The address check keeps the last line itself from
        // being bought.
        while (&line != &last && PlayPolicy::IsOffered(State(), line) &&
               State().GetUpgradePrice(line) <= State().GetUpgradePrice(last))
            Buy(line);
    }
    State().mainResource = 0;
    // Set from zero, so the balance is exactly one purchase.
    State().RewardMainResource(State().GetUpgradePrice(last));
    ASSERT_EQ(PlayPolicy::CheapestUpgrade(State()), &last);
    const int level = State().GetUpgradeLevel(last);

    AutoplayBot bot(Session());
    PlayBot(bot, 8, [&] { return State().GetUpgradeLevel(last) != level; });
    // Exactly one level up: the money covers no second buy, which is also why the bot then has
    // nothing to stay for.
    EXPECT_EQ(State().GetUpgradeLevel(last), level + 1);
    PlayBot(bot, 4);
    EXPECT_FALSE(Shown(UpgradeMenu::NAME)) << "the bot closed the screen when it had nothing more to buy";
}

}  // namespace
}  // namespace ruvi::test
