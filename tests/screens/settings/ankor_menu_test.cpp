/*
 * Checks the quick-access bar behind the HUD's anchor button: its tabs, the boosts and chests it
 * sells, and its texts after a language switch. Begin prepares a save with the button unlocked and
 * an exact number of pearls, OpenBar opens the bar and OpenTab taps a tab. Purchases are made with
 * taps and checked in the player's state, some again after a restart to show that they were saved.
 * One test lets the bot do the shopping, and another checks the chest text with a small phrase
 * table of its own.
 */
#include "screens/settings/ankor_menu.h"

#include <gtest/gtest.h>

#include "app/bot/boost_habit.h"
#include "hud/game_menu.h"
#include "localization/localization.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/navigation_service.h"
#include "screens/progress/boost_menu.h"
#include "screens/progress/chest_shop_menu.h"
#include "screens/session_fixture.h"
#include "state/player_state.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/popup_stack.h"
#include "ui_kit/shadow_text.h"

namespace ruvi::test {
namespace {

// The scene object is spelled this way, and the path must match it.
const std::string BAR = "ScreensCanvas/Amkor";
const std::string PAGES = BAR + "/Panel/Body/Pages";

// A player far enough down the quest chain for the anchor button, with `pearls` to spend.
class AnkorBar : public SessionFixture {
protected:
    void Begin(int pearls) {
        // Uses lang_, so a test that wants another language has to set it before calling Begin.
        Start(lang_);
        Step(2);
        State().questsSolved = State().questsClaimed = 8;
        State().SaveQuests();
        // Adds the difference, which may be negative, so the balance ends at exactly the number
        // asked for: with 30 pearls held, Begin(5) adds -25.
        State().RewardPearlResource(pearls - State().pearlResource);
        // The new game builds its HUD from the saved quest counts, so the anchor button is there
        // from the start.
        Restart();
        Step(2);
    }
    void OpenBar() {
        OpenQuickBar();
        ASSERT_TRUE(Shown(AnkorMenu::ELEMENT_NAME));
    }
    void OpenTab(int index) { Tap(Ui(BAR + "/Panel/Body/Tabs/Tab" + std::to_string(index))); }
    bool PageShown(const char* page) {
        return Session().GetEngine().Navigation().IsShown(AnkorMenu::ANKOR_CATEGORY, page);
    }
    const std::string& Title() { return Ui(BAR + "/Panel/Title").GetComponent<ShadowText>()->GetText(); }
};

// A class of its own, so only the page test runs once for each language; the TEST_F tests on
// AnkorBar run once.
class AnkorBarIn : public AnkorBar, public ::testing::WithParamInterface<const char*> {};

TEST_P(AnkorBarIn, TheAnchorButtonOpensTheBarOnItsFirstPageAndTabsSwitchPages) {
    lang_ = GetParam();
    Begin(45);
    OpenBar();
    EXPECT_TRUE(PageShown("Wheel"));
    EXPECT_EQ(Title(), Localization::GetString("Lucky Wheel"));
    Shot(std::string("ankor-Wheel-") + lang_);
    const char* pages[] = {"Wheel", "Boxes", "Boost", "Pearls", "Friends"};
    // The bar opens on page 0, so this order makes each tap a real change of page and ends with
    // the return to the first.
    for (int tab : {1, 2, 3, 4, 0}) {
        OpenTab(tab);
        StepSeconds(PopupFrame::OPEN_TIME + 0.05);
        for (int other = 0; other < AnkorMenu::TAB_COUNT; ++other) {
            // Looks at all the pages after each tap, so a page left open behind the new one is
            // caught too.
            EXPECT_EQ(PageShown(pages[other]), other == tab) << "tab " << tab << ", page " << pages[other];
        }
        EXPECT_EQ(Title(), Localization::GetString(AnkorMenu::titleStrings[tab]));
        if (tab != 0) Shot(std::string("ankor-") + pages[tab] + "-" + lang_);
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, AnkorBarIn, ::testing::Values("en-US", "ru-RU"));

TEST_F(AnkorBar, ABoostCostsItsPearlsOnceAndActs) {
    Begin(100);
    OpenBar();
    OpenTab(2);
    // The price is read by index but the button is found by name, so this makes sure that both
    // mean the gold boost.
    ASSERT_EQ(Session().Config().boosts[0].boostType, BoostType::GOLD);
    const int price = Session().Config().boosts[0].price;
    Tap(Ui(PAGES + "/Boost/boostGold/Buy"));
    EXPECT_TRUE(State().gold);
    EXPECT_EQ(State().pearlResource, 100 - price);
    Restart();
    Step(2);
    EXPECT_EQ(State().pearlResource, 100 - price) << "the pearls spent are saved";
}

TEST_F(AnkorBar, AnOfferThePlayerCannotPayForIsRedAndDoesNothing) {
    Begin(5);
    OpenBar();
    OpenTab(2);
    Tap(Ui(PAGES + "/Boost/boostTime/Buy"));
    EXPECT_EQ(State().pearlResource, 5);
    EXPECT_FALSE(Ui(PAGES + "/Boost/boostTime/Buy").GetComponent<Button>()->interactable);
    EXPECT_EQ(Ui(PAGES + "/Boost/boostTime/Buy/Label").GetComponent<ShadowText>()->color, HudColors::CORAL_RED);
}

TEST_F(AnkorBar, AChestBoughtWithPearlsIsHeldReadyToOpenWithTheItemsItsTextPromises) {
    Begin(500);
    OpenBar();
    OpenTab(1);
    auto* shop = Ui(PAGES + "/Boxes").GetComponent<ChestShopMenu>();
    ASSERT_FALSE(shop->offers.empty());
    // A copy, so the limits and the price checked below are those from before the purchase.
    const ChestConfig chest = *shop->offers[0]->chestConfig;
    const size_t held = State().playerChests.size();
    Tap(*shop->offers[0]->offer.buy);
    ASSERT_EQ(State().playerChests.size(), held + 1);
    // Refers into the running game's chest list, so it must not be used after the Restart below.
    const PlayerChestPtr& bought = State().playerChests.back();
    EXPECT_EQ(bought->chestConfig, shop->offers[0]->chestConfig);
    // No waiting time is left, which makes the chest ready to open.
    EXPECT_EQ(bought->time, 0);
    EXPECT_GE(static_cast<int>(bought->items.size()), chest.min);
    // The upper limit is exclusive, but a chest never holds fewer than min: 2 and 4 allow 2 or 3
    // items, while 3 and 3 give exactly 3.
    EXPECT_LE(static_cast<int>(bought->items.size()), std::max(chest.min, chest.max - 1));
    EXPECT_EQ(State().pearlResource, 500 - chest.purchasePrice);
    Restart();
    Step(2);
    EXPECT_EQ(State().playerChests.size(), held + 1) << "the chest is saved";
}

TEST_F(AnkorBar, TheBotBuysGoldModeThroughTheBarWhenItCanPay) {
    Begin(100);
    const int price = Session().Config().boosts[0].price;
    BoostHabit habit;
    auto play = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // The turn is built anew for each frame, while the habit lives on outside the loop and
            // carries its progress along. It acts before Step, so that frame already handles its
            // pointer input.
            BotTurn turn{Session(), Backend().Pointer(), 1.0f / 60};
            habit.Act(turn);
            Step();
        }
    };
    // One full shopping interval at 60 frames a second, plus 10 s for opening the bar, buying and
    // closing it.
    play(static_cast<int>(60 * (BoostHabit::SHOPPING_INTERVAL + 10)));
    EXPECT_TRUE(State().gold);
    EXPECT_EQ(State().pearlResource, 100 - price);
    EXPECT_FALSE(Shown(AnkorMenu::ELEMENT_NAME)) << "the bot closes the bar after buying";
}

TEST(ChestShopText, SaysTheItemCountsAPurchaseCanDraw) {
    struct Case {
        int min, max;
        std::string shown;
    };
    // Loads a single phrase in place of the shipped texts, so the expected strings don't depend on
    // the content.
    Localization::Load(R"({"texts":[{"name":"en-US","nativeLangNames":"English","phrases":[
        {"id":"chestItemsCount","text":"Items: <value>"}]}]})",
                       "inline");
    Localization::SetLang("en-US");
    for (const Case& c :
         {Case{2, 4, "Items: 2-3"}, Case{3, 3, "Items: 3"}, Case{1, 2, "Items: 1"}, Case{5, 2, "Items: 5"}}) {
        ChestConfig chest;
        chest.min = c.min;
        chest.max = c.max;
        EXPECT_EQ(ChestShopMenu::ItemsText(chest), c.shown) << c.min << ".." << c.max;
    }
    // The phrase table is shared by the whole process, so it is cleared for the tests that run
    // afterwards.
    Localization::Reset();
}

TEST_F(AnkorBar, ALanguageSwitchRelocalizesTheOpenBar) {
    Begin(0);
    OpenBar();
    OpenTab(2);
    // Kept as a copy, because the label's own text is replaced by the switch.
    const std::string english = Ui(PAGES + "/Boost/boostGold/Name").GetComponent<ShadowText>()->GetText();
    ASSERT_TRUE(Localization::SetLang("ru-RU"));
    // One frame is enough for the open bar to take up the new language; it is neither closed nor
    // reopened.
    Step();
    EXPECT_EQ(Title(), Localization::GetString("Boost"));
    EXPECT_NE(Ui(PAGES + "/Boost/boostGold/Name").GetComponent<ShadowText>()->GetText(), english);
}

}  // namespace
}  // namespace ruvi::test
