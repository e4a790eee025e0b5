/*
 * Plays the lucky wheel of the quick-access bar in a running game, in English and in Russian, and
 * checks what a spin pays. SetUp unlocks and opens the bar and hands the menu a scripted random
 * source; Aim then queues the spin times and sets the start angles, and SpinOnce taps the spin
 * button. Aim has to come before SpinOnce, because the spin works from the times and angles it
 * leaves. The tests let the spin run out, or cut it short by closing the bar or quitting, and
 * compare the player's state with values read beforehand. The last test needs no game and checks
 * only how an angle maps to a sector.
 */
#include "screens/progress/roulette_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "hud/game_menu.h"
#include "hud/game_menu_layout.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/navigation_service.h"
#include "screens/screen_shots.h"
#include "screens/session_fixture.h"
#include "screens/settings/ankor_menu.h"
#include "state/player_state.h"
#include "state/scripted_random.h"
#include "ui_kit/claim_buttons.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/shadow_text.h"

namespace ruvi::test {
namespace {

const std::string BAR = "ScreensCanvas/Amkor";
const std::string WHEEL = BAR + "/Panel/Body/Pages/Wheel";

// Each outer sector with an inner sector, from wheel angles set so the spin of the scripted
// times (5 s inner, 3 s outer) stops on them.
struct Prize {
    int outer;
    int inner;
};

class LuckyWheel : public SessionFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        Start(GetParam());
        Step(2);
        // Far enough into the quest chain for the quick-access button.
        State().questsSolved = State().questsClaimed = 8;
        State().SaveQuests();
        // The quest counts were written straight into the state, so they are saved and the game
        // restarted to make the HUD come up with the anchor button unlocked.
        Restart();
        Step(2);
        Tap(*Session().GetHud().menu->ankorButton->Find("Face"));
        StepSeconds(PopupFrame::OPEN_TIME + 0.05);
        ASSERT_TRUE(Shown(AnkorMenu::ELEMENT_NAME));
        // Has to follow the Restart above, which builds a new menu. A test that restarts again
        // gets a menu without this scripted source.
        Menu().random = &random;
    }
    // Looked up on each call, so that a Restart in the middle of a test leaves no reference to the
    // old menu behind.
    RouletteMenu& Menu() { return *Ui(WHEEL).GetComponent<RouletteMenu>(); }
    ClaimButtons& Buttons() { return *Ui(WHEEL + "/Spin").GetComponent<ClaimButtons>(); }
    // Sets the wheels so the next spin stops on `prize` (the outer one wrapping below 0 first).
    void Aim(Prize prize) {
        // The order matters: the first time queued goes to the inner wheel, the second to the
        // outer.
        random.QueueFloat(5);
        random.QueueFloat(3);
        // The inner wheel gains 500 degrees in its 5 s and the outer loses 300 in its 3 s, so both
        // starts are offset by that much, plus whole turns. For outer 1 and inner 4, ang1 goes
        // from 420 to 920, which is 200 after two turns, sector 4; ang2 goes from 5 to -295, which
        // is 65, sector 1. The 20 keeps the stop well inside a 45 degree sector.
        Menu().ang1 = 45.0f * static_cast<float>(prize.inner) + 20 - 500 + 720;
        Menu().ang2 = 45.0f * static_cast<float>(prize.outer) + 20 + 300 - 360;
    }
    void SpinOnce() {
        // Guarantees a free spin without taking away those already won. The count is written
        // directly, so the button has to be refreshed before the tap.
        State().freeSpins = std::max(State().freeSpins, 1);
        Menu().UpdateSpinButton();
        Tap(*Buttons().claim);
    }
    std::string Lang() const { return GetParam(); }

    ScriptedRandom random;
};

TEST_P(LuckyWheel, EverySectorPaysItsPrizeTimesTheInnerMultiplier) {
    struct Case {
        Prize prize;
        const char* what;
    };
    const Case cases[] = {{{0, 6}, "fish x4"}, {{1, 4}, "crit x3"}, {{2, 1}, "fish x1"}, {{3, 0}, "money x2"},
                          {{4, 2}, "spins"},   {{5, 3}, "jackpot"}, {{6, 0}, "fish x2"}, {{7, 6}, "pearls x4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerState& s = State();
        // Clears what an earlier case won. A running bonus can keep a larger multiplier, so the x4
        // of the first case could otherwise hide the x1 and x2 fish cases after it.
        s.isBonusValue = s.isBonusCrit = false;
        s.bonusValueMult = s.bonusCritMult = 0;
        const double money = s.mainResource;
        const int pearls = s.pearlResource;
        const int jackpot = s.jackpot;
        Aim(c.prize);
        SpinOnce();
        // Read after the tap, when the spin is already paid for, so the SPIN case can expect
        // exactly two more.
        const int spins = s.freeSpins;
        ASSERT_TRUE(Menu().isSpeen);
        EXPECT_FALSE(Buttons().claim->IsInteractable()) << "no second spin before the prize";
        // Just past the longer of the two spin times, the 5 s of the inner wheel.
        StepSeconds(5.1);
        ASSERT_FALSE(Menu().isSpeen);
        EXPECT_EQ(RouletteMenu::SectorOf(Menu().ang2), c.prize.outer);
        EXPECT_EQ(RouletteMenu::SectorOf(Menu().ang1), c.prize.inner);
        const int m = RouletteMenu::rewardMult[static_cast<size_t>(c.prize.inner)];
        // A bonus never runs at x1, where it would change nothing.
        const int bonus = std::max(m, Session().Config().wheelBonusMinMult);
        ASSERT_GT(bonus, 1) << "the shipped content lifts the x1 sectors";
        switch (RouletteMenu::rewards[static_cast<size_t>(c.prize.outer)]) {
            case RouletteReward::FISH:
                EXPECT_TRUE(s.isBonusValue);
                EXPECT_EQ(s.bonusValueMult, bonus);
                EXPECT_NEAR(s.bonusValueTime, 7200, 1) << "the full time, less the bonus clock's last frames";
                break;
            case RouletteReward::CRIT:
                EXPECT_TRUE(s.isBonusCrit);
                EXPECT_EQ(s.bonusCritMult, bonus);
                EXPECT_NEAR(s.bonusCritTime, 900, 1);
                break;
            case RouletteReward::MONEY:
                // Money and pearls use the plain multiplier m; only the timed bonuses are raised
                // to the configured minimum.
                EXPECT_DOUBLE_EQ(s.mainResource, money + s.GetRewardOfTime(500) * m);
                break;
            case RouletteReward::SPIN:
                EXPECT_EQ(s.freeSpins, spins + 2);
                EXPECT_TRUE(Buttons().claim->GetGameObject().ActiveSelf());
                break;
            case RouletteReward::JACKPOT:
                // The winning spin's own 4 is part of the payout, and the pot then stands at 4
                // again. With a pot of 20 before the spin, the player gets 24 pearls.
                EXPECT_EQ(s.pearlResource, pearls + jackpot + 4);
                EXPECT_EQ(s.jackpot, 4);
                EXPECT_EQ(Ui(WHEEL + "/Jackpot/Value").GetComponent<ShadowText>()->GetText(), "x4");
                break;
            case RouletteReward::PEARL:
                EXPECT_EQ(s.pearlResource, pearls + 3 * m);
                break;
        }
        if (RouletteMenu::rewards[static_cast<size_t>(c.prize.outer)] != RouletteReward::JACKPOT) {
            // A spin that misses the jackpot leaves the pot 4 larger.
            EXPECT_EQ(s.jackpot, jackpot + 4);
        }
        const std::string won = Ui(WHEEL + "/Prize").GetComponent<ShadowText>()->GetText();
        EXPECT_FALSE(won.empty()) << "the wheel says what was won";
        if (RouletteMenu::rewards[static_cast<size_t>(c.prize.outer)] != RouletteReward::PEARL &&
            RouletteMenu::rewards[static_cast<size_t>(c.prize.outer)] != RouletteReward::JACKPOT) {
            EXPECT_EQ(s.pearlResource, pearls);
        }
        StepSeconds(1);
    }
}

TEST_P(LuckyWheel, ARunningCritBonusKeepsItsLargerMultiplierAndRestartsItsTime) {
    // A crit bonus of x4 with 10 s left meets a x2 prize: the multiplier stays at 4 while the time
    // goes back up to the full 900 s.
    State().isBonusCrit = true;
    State().bonusCritMult = 4;
    State().bonusCritTime = 10;
    Aim({1, 0});  // crit x2
    SpinOnce();
    StepSeconds(5.1);
    EXPECT_EQ(State().bonusCritMult, 4);
    EXPECT_NEAR(State().bonusCritTime, 900, 1);
}

TEST_P(LuckyWheel, TheWheelTurnsBothWaysAndReadsCrispInBothLanguages) {
    Aim({7, 6});
    SpinOnce();
    // Both wheels are still moving here, as the outer one stops at 3 s and the inner one at 5 s.
    StepSeconds(1.5);
    EXPECT_TRUE(SaveShot(Session(), "wheel_spinning", Lang()));
    bool turnedText = false;
    for (const DrawText* text : Session().GetEngine().LastDrawList().All<DrawText>()) {
        turnedText = turnedText || text->degrees != 0;
    }
    EXPECT_TRUE(turnedText) << "the sector labels turn with their wheel";
    const float outer = Ui(WHEEL + "/Wheels/WheelOuter").GetTransform().LocalRotation();
    const float inner = Ui(WHEEL + "/Wheels/WheelInner").GetTransform().LocalRotation();
    StepSeconds(0.2);
    EXPECT_LT(Ui(WHEEL + "/Wheels/WheelOuter").GetTransform().LocalRotation(), outer) << "clockwise";
    EXPECT_GT(Ui(WHEEL + "/Wheels/WheelInner").GetTransform().LocalRotation(), inner) << "anticlockwise";
    StepSeconds(4);
    EXPECT_FALSE(Menu().isSpeen);
    EXPECT_TRUE(SaveShot(Session(), "wheel_stopped", Lang()));
}

TEST_P(LuckyWheel, ClosingTheScreenMidSpinSettlesThePrizeAtOnce) {
    Aim({7, 6});  // pearls x4
    SpinOnce();
    const int pearls = State().pearlResource;
    // Closes the bar long before either wheel stops, so the prize can come only from settling the
    // spin early. Sector 7 pays 3 pearls times 4, hence the 12. The outer wheel started at 275 and
    // must be put at -25, which is 335 and so sector 7.
    StepSeconds(1);
    Tap(BAR + "/Panel/Close");
    StepSeconds(0.3);
    EXPECT_FALSE(Shown(AnkorMenu::ELEMENT_NAME));
    EXPECT_FALSE(Menu().isSpeen);
    EXPECT_EQ(State().pearlResource, pearls + 12);
    EXPECT_EQ(RouletteMenu::SectorOf(Menu().ang2), 7) << "settled where it was bound to stop";
}

TEST_P(LuckyWheel, QuittingMidSpinKeepsTheSpentSpinsPrize) {
    Aim({7, 6});
    State().freeSpins = 1;
    SpinOnce();
    const int pearls = State().pearlResource;
    // Read after the tap, yet 4 more are expected below: the pot grows when the prize is settled,
    // not when the spin starts.
    const int jackpot = State().jackpot;
    StepSeconds(1);
    // Quitting settles the spin and the new game loads the result, so the prize is checked as
    // saved state and not just in memory.
    Restart();
    Step(2);
    EXPECT_EQ(State().freeSpins, 0);
    EXPECT_EQ(State().pearlResource, pearls + 12);
    EXPECT_EQ(State().jackpot, jackpot + 4);
}

TEST_P(LuckyWheel, WithoutAFreeSpinOrAVideoATapChangesNothing) {
    State().freeSpins = 0;
    Menu().UpdateSpinButton();
    Step();
    EXPECT_FALSE(Buttons().claim->GetGameObject().ActiveSelf());
    const int jackpot = State().jackpot;
    Tap(*Buttons().video);
    StepSeconds(1);
    EXPECT_FALSE(Menu().isSpeen);
    // A settled spin adds 4 to the pot, so an unchanged pot shows that none took place.
    EXPECT_EQ(State().jackpot, jackpot);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, LuckyWheel, ::testing::Values("en-US", "ru-RU"));

TEST(WheelSector, AnyAngleIsBroughtIntoRangeBeforeItsSectorIsRead) {
    struct Case {
        float angle;
        int sector;
    };
    // Whole turns are taken off or added first: 765 becomes 45, sector 1, and -400 becomes 320,
    // sector 7. A plain cast of a negative quotient would round towards zero and put -1 in sector
    // 0 instead of 7.
    for (const Case c : {Case{0, 0}, Case{44.9f, 0}, Case{45, 1}, Case{359.9f, 7}, Case{360, 0}, Case{765, 1},
                         Case{-1, 7}, Case{-45, 7}, Case{-46, 6}, Case{-400, 7}}) {
        EXPECT_EQ(RouletteMenu::SectorOf(c.angle), c.sector) << c.angle;
    }
}

}  // namespace
}  // namespace ruvi::test
