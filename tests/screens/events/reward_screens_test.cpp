/*
 * Checks the screens that pay or show rewards: the net, the money box, the daily reward and the
 * bonuses. Each screen test sets up the player state, opens the screen through its strip button,
 * compares the labels with values worked out from state and config, then in the paying screens
 * taps the claim and makes sure a repeated one adds nothing more. The suite runs once per
 * language, so expected texts are built with the game's own localization and formatting. The
 * rounding of the net's fill to a stage is tested apart, without a session.
 */
#include <gtest/gtest.h>

#include <memory>

#include "localization/localization.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "screens/events/bonus_menu.h"
#include "screens/events/daily_menu.h"
#include "screens/events/fishnet_menu.h"
#include "screens/events/money_box_menu.h"
#include "screens/events/player_event_item.h"
#include "screens/events/player_event_list.h"
#include "screens/screen_shots.h"
#include "screens/session_fixture.h"
#include "state/player_state.h"
#include "state/util.h"
#include "ui_kit/claim_buttons.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/shadow_text.h"

namespace ruvi::test {
namespace {

const std::string FISHNET = "ScreensCanvas/Fishnet/Panel/Body/";
const std::string MONEY_BOX = "ScreensCanvas/Money Box/Panel/Body/";
const std::string DAILY = "ScreensCanvas/Daily/Panel/Body/";

// The test parameter is the language code; it starts the session and also names the screenshots,
// so the two runs keep their pictures apart.
class RewardScreens : public SessionFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        Start(GetParam());
        Step(2);
    }
    // Taps the strip's button of the first event of this kind (or carrying `payload`).
    void TapEvent(PlayerEventType type, const std::shared_ptr<IPlayerEvent>& payload = nullptr) {
        Step();  // the strip lays out a new button
        for (PlayerEventItem* item : PlayerEventList::instance->Items()) {
            // Several events can share a kind, as chests do; the payload then picks the one event
            // the test added. Without it the first match is taken.
            if (item->playerEvent->eventType == type &&
                (payload == nullptr || item->playerEvent->eventData == payload)) {
                Tap(*item);
                StepSeconds(PopupFrame::OPEN_TIME + 0.05);
                return;
            }
        }
        ADD_FAILURE() << "no button of that kind in the strip";
    }
    // The result points into the state's event list, so don't keep it across a change of that
    // list. Null means no such event.
    const PlayerEventPtr* FindEvent(PlayerEventType type) {
        for (const PlayerEventPtr& e : State().playerEvents) {
            if (e->eventType == type) return &e;
        }
        return nullptr;
    }
    // Hands out exactly the current price before buying, so the purchase is affordable whatever
    // the player owns. It stops at the first net-income line, so a second call buys the next
    // upgrade of the same line.
    void BuyTheNet() {
        for (const UpgradeConfig& line : Session().Config().upgrades) {
            if (line.upgradeType == UpgradeType::NetIncome) {
                State().RewardMainResource(State().GetUpgradePrice(line));
                State().PurchaseUpgrade(line);
                return;
            }
        }
        FAIL() << "no net-income line";
    }
    std::string Label(const std::string& path) { return Ui(path).GetComponent<ShadowText>()->GetText(); }
    std::string Lang() const { return GetParam(); }
};

TEST_P(RewardScreens, TheNetFillsAtItsRateStopsAtCapacityAndPaysOnceForEachClaim) {
    EXPECT_EQ(FindEvent(PlayerEventType::FISHNET), nullptr) << "no net, no button";
    BuyTheNet();
    ASSERT_NE(FindEvent(PlayerEventType::FISHNET), nullptr) << "the first net-income upgrade adds the button";
    BuyTheNet();
    // Counted after the second purchase: a further upgrade must reuse the button and not add
    // another.
    int buttons = 0;
    for (const PlayerEventPtr& e : State().playerEvents) buttons += e->eventType == PlayerEventType::FISHNET ? 1 : 0;
    EXPECT_EQ(buttons, 1);

    const double rate = State().netIncome;
    ASSERT_GT(rate, 0);
    StepSeconds(10);
    // The tolerance is a tenth of a second of income, or 1 %: at a rate of 2 the net must hold 20,
    // give or take 0.2.
    EXPECT_NEAR(State().netValue, rate * 10, rate * 0.1);
    TapEvent(PlayerEventType::FISHNET);
    GameObject& mark = *PlayerEventList::instance->Find(PlayerEventType::FISHNET)->indicator;
    EXPECT_FALSE(mark.ActiveSelf()) << "a tap on the button takes its mark off";
    // A rate of 2 a second must therefore read as 7200 an hour, in the game's short number format.
    ASSERT_TRUE(Shown("Fishnet"));
    // The rate is kept per second and shown per hour.
    EXPECT_EQ(Label(FISHNET + "Fillrate"), Localization::GetString("Fillrate:") + " " +
                                               Util::AnyResourceToString(rate * 3600) +
                                               Localization::GetString("/hour"));

    State().Time();  // the time boost: two hours at once, up to the capacity
    EXPECT_DOUBLE_EQ(State().netValue, State().netMax);
    EXPECT_TRUE(mark.ActiveSelf()) << "a full net marks its button";
    StepSeconds(1.1);
    EXPECT_DOUBLE_EQ(State().netValue, State().netMax) << "a full net stays full";
    EXPECT_NE(Label(FISHNET + "Capacity").find(Util::AnyResourceToString(State().netMax)), std::string::npos);
    EXPECT_TRUE(Ui(FISHNET + "Stages/Stage4").ActiveSelf()) << "a full net shows the last stage";
    EXPECT_TRUE(SaveShot(Session(), "fishnet", Lang()));

    const double money = State().mainResource;
    // Worked out before the tap, because the claim empties the net.
    const double pay = State().netMax * State().netPrice;
    Tap(FISHNET + "Claims/ClaimButton");
    EXPECT_DOUBLE_EQ(State().mainResource, money + pay);
    // Not compared with zero, since the net goes on filling during the frames the tap takes.
    EXPECT_LT(State().netValue, State().netMax / 100);
    const double afterClaim = State().mainResource;
    Tap(FISHNET + "Claims/ClaimButton");
    EXPECT_NEAR(State().mainResource, afterClaim, pay / 100) << "the second tap finds the net (nearly) empty";
    EXPECT_TRUE(Shown("Fishnet")) << "the screen stays open";

    // The video claim pays twice the net, once.
    State().Time();
    StepSeconds(12);  // the local ad network has a video by now
    // Read after the wait for the ad, just before the tap, so it is the amount the video has to
    // double.
    const double full = State().netValue * State().netPrice;
    const double before = State().mainResource;
    ClaimButtons& claims = *Ui(FISHNET + "Claims").GetComponent<ClaimButtons>();
    Tap(*claims.video);
    ASSERT_TRUE(claims.WaitingForVideo());
    // Both buttons are pressed again while the video is pending. With 100 in the net the final
    // gain must stay near 200; a plain claim slipping in would make it 300.
    Tap(*claims.claim);
    Tap(*claims.video);
    StepSeconds(60);
    EXPECT_FALSE(claims.WaitingForVideo());
    EXPECT_NEAR(State().mainResource, before + 2 * full, full / 100);
}

TEST_P(RewardScreens, AMoneyBoxPaysOnceAndGoes) {
    const ChestConfig* box = nullptr;
    for (const ChestTemplate& c : Session().Config().chests) {
        if (c.chestConfig.type == ChestType::Money) box = &c.chestConfig;
    }
    ASSERT_NE(box, nullptr);
    // The test keeps its own shared pointer to the chest, which TapEvent needs to find the
    // matching button.
    auto chest = std::make_shared<PlayerChest>();
    chest->chestConfig = box;
    State().AddChest(chest, false);
    TapEvent(PlayerEventType::CHEST, chest);
    ASSERT_TRUE(Shown("Money Box"));
    const double reward = State().GetRewardOfTime(500) * box->value;
    EXPECT_EQ(Label(MONEY_BOX + "Reward"), Util::MainResourceToString(reward));
    EXPECT_TRUE(SaveShot(Session(), "money_box", Lang()));

    const double money = State().mainResource;
    Tap(MONEY_BOX + "Claims/ClaimButton");
    EXPECT_DOUBLE_EQ(State().mainResource, money + reward);
    EXPECT_EQ(State().GetChestCount(), 0);
    EXPECT_EQ(FindEvent(PlayerEventType::CHEST), nullptr);
    // A stale second claim (the button pressed again on the way out) pays nothing.
    Ui("ScreensCanvas/Money Box").GetComponent<MoneyBoxMenu>()->Claim(2);
    // The claim above is called on the menu itself, past any button state, so the menu must notice
    // that its chest is gone. Even the doubled amount must add nothing.
    EXPECT_DOUBLE_EQ(State().mainResource, money + reward);
    StepSeconds(0.3);
    EXPECT_FALSE(Shown("Money Box"));
}

TEST_P(RewardScreens, TheDailyStripOffersTheDayAndTheClaimPaysItOnceAndRemovesItsButton) {
    // Day 2 of the shipped chain holds an item, pearls and no experience.
    // A player past the first quest whose last daily check was long ago.
    State().questsSolved = State().questsClaimed = 1;
    State().SaveQuests();
    State().dayCheckTime = ZERO_DATE;
    // Days are counted from zero in the state and from one on the screen: day 1 uses days[1] and
    // is shown as number 2, with the following entries as 3, 4 and so on.
    State().day = 1;
    // The state has to be saved before the restart, as the new session finds the reward due from
    // what was stored.
    State().SaveDaily();
    Restart();
    Step(2);
    ASSERT_NE(FindEvent(PlayerEventType::DAILY), nullptr);
    ASSERT_TRUE(State().dailyReward);
    const DayConfig& d = Session().Config().days[1];
    ASSERT_GT(d.itemCount, 0);
    TapEvent(PlayerEventType::DAILY);
    ASSERT_TRUE(Shown("Daily"));
    for (int i = 0; i < DailyMenu::DAY_ENTRIES; ++i) {
        EXPECT_EQ(Label(DAILY + "Days/Day" + std::to_string(i) + "/Number"), std::to_string(2 + i));
    }
    EXPECT_TRUE(Ui(DAILY + "Today/Item").ActiveSelf());
    // A reward part with nothing in it must hide its icon, so visibility is compared with the
    // config instead of a fixed answer.
    EXPECT_EQ(Ui(DAILY + "Today/Pearls").ActiveSelf(), d.pearls > 0);
    EXPECT_EQ(Ui(DAILY + "Today/Exp").ActiveSelf(), d.exp > 0);
    EXPECT_TRUE(SaveShot(Session(), "daily", Lang()));

    const int pearls = State().pearlResource;
    const int items = State().GetItemState(*d.item).count;
    Tap(DAILY + "ClaimButton");
    EXPECT_EQ(State().pearlResource, pearls + d.pearls);
    EXPECT_EQ(State().GetItemState(*d.item).count, items + d.itemCount);
    EXPECT_EQ(State().day, 2);
    EXPECT_FALSE(State().dailyReward);
    EXPECT_EQ(FindEvent(PlayerEventType::DAILY), nullptr);
    Tap(DAILY + "ClaimButton");  // on its way out
    StepSeconds(0.3);
    EXPECT_FALSE(Shown("Daily"));
    EXPECT_EQ(State().pearlResource, pearls + d.pearls);

    // Plain copies of the sums, so that the checks after the restart need nothing from the old
    // session's config; the day is looked up anew there.
    const int paidPearls = pearls + d.pearls;
    const int paidItems = items + d.itemCount;
    Restart();
    Step(2);
    const DayConfig& restored = Session().Config().days[1];
    EXPECT_EQ(State().day, 2);
    EXPECT_EQ(State().pearlResource, paidPearls);
    EXPECT_EQ(State().GetItemState(*restored.item).count, paidItems);
}

TEST_P(RewardScreens, TheBonusScreenSaysWhatTheBonusAddsAndCountsOneCountdown) {
    // The two bonuses differ in size and run together, so a page mixing them up would show the
    // wrong percentage or time.
    State().GrantValueBonus(2);
    State().GrantCritBonus(3);
    StepSeconds(0.5);  // the bonus clock puts both into the strip
    TapEvent(PlayerEventType::FISH_VALUE_BONUS);
    ASSERT_TRUE(Shown("Bonus"));
    const std::string page = "ScreensCanvas/Bonus/Panel/Body/";
    EXPECT_EQ(Label(page + "Value"), "+100%") << "x2 adds 100 %";
    EXPECT_EQ(Label(page + "BonusText"), Localization::GetString("ValueBonus"));
    EXPECT_TRUE(Ui(page + "Icon").ActiveSelf());
    EXPECT_FALSE(Ui(page + "IconCrit").ActiveSelf());
    StepSeconds(1.1);
    // The wait of more than a second lets the label tick at least once before it is compared.
    EXPECT_EQ(Label(page + "Time"), Util::TimeToString(State().bonusValueTime)) << "the value page's countdown alone";
    EXPECT_TRUE(SaveShot(Session(), "bonus", Lang()));

    Tap("ScreensCanvas/Bonus/Panel/Close");
    StepSeconds(0.3);
    TapEvent(PlayerEventType::CRIT_BONUS);
    // The label shows the gain over the normal value: a factor of 3 gives (3 - 1) * 100 = 200 %.
    EXPECT_EQ(Label(page + "Value"), "+200%");
    EXPECT_EQ(Label(page + "BonusText"), Localization::GetString("CritBonus"));
    StepSeconds(1.1);
    EXPECT_EQ(Label(page + "Time"), Util::TimeToString(State().bonusCritTime));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, RewardScreens, ::testing::Values("en-US", "ru-RU"));

TEST(FishnetStage, TheFillRoundsToTheNearestStageAndAnEmptyNetOfNoCapacityIsTheFirst) {
    struct Case {
        double fill;
        int stage;
    };
    // Five stages spread the fill over 0 to 4: 0.62 * 4 = 2.48 rounds to 2, while 0.63 * 4 = 2.52
    // rounds to 3. Fills outside 0 to 1 stop at the end stages, and NaN, the result of 0 / 0,
    // gives stage 0.
    for (const Case c : {Case{0, 0}, Case{0.25, 1}, Case{0.5, 2}, Case{0.62, 2}, Case{0.63, 3}, Case{1, 4},
                         Case{std::nan(""), 0}, Case{7, 4}, Case{-1, 0}}) {
        EXPECT_EQ(FishnetMenu::StageOf(c.fill, 5), c.stage) << c.fill;
    }
}

}  // namespace
}  // namespace ruvi::test
