/*
 * Follows a pearl purchase in the demo store from the shop's button through the confirmation sheet
 * to the player's pearls, and checks the files it leaves behind. A ledger entry goes from paid to
 * delivered, and the save remembers the tokens already credited; together they let a restart
 * finish an interrupted delivery without paying out twice. Tests that use the shop call Begin
 * first, since its button depends on quest progress. The last two tests check price texts and
 * catalogue loading without a session.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "hud/game_menu.h"
#include "localization/localization.h"
#include "platform/core/game_object.h"
#include "platform/services/local_store.h"
#include "platform/ui/button.h"
#include "platform/ui/navigation_service.h"
#include "screens/services/price_text.h"
#include "screens/services/store_sheet.h"
#include "screens/session_fixture.h"
#include "screens/settings/ankor_menu.h"
#include "services/iap_manager.h"
#include "state/player_state.h"
#include "ui_kit/notice_board.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/shadow_text.h"

namespace ruvi::test {
namespace {

const std::string PEARLS_PAGE = "ScreensCanvas/Amkor/Panel/Body/Pages/Pearls";

class PearlShop : public SessionFixture {
protected:
    // Far enough down the quest chain for the anchor button, with 5 pearls.
    void Begin(const std::string& lang = "en-US") {
        Start(lang);
        Step(2);
        // Solved and claimed are set equal, so no quest is left waiting to be claimed.
        State().questsSolved = State().questsClaimed = 8;
        State().SaveQuests();
        // Rewards the difference to 5, so the balance ends at 5 whatever the game started with.
        State().RewardPearlResource(5 - State().pearlResource);
        // Starts the session again from the saved quests and pearls, so the test begins as a
        // returning player would.
        Restart();
        Step(2);
    }
    void OpenPearlPage() {
        OpenQuickBar();
        Tap("ScreensCanvas/Amkor/Panel/Body/Tabs/Tab3");
    }
    // The sheet stands outside ScreensCanvas, where the shop lives, and can therefore still be
    // used after the shop is hidden.
    StoreSheet& Sheet() { return *Ui("StoreSheet").GetComponent<StoreSheet>(); }
    // Reads the file anew at each call, so it shows what is on disk at that moment. Without a
    // ledger file there is nothing to parse, so call it only after a purchase was recorded.
    nlohmann::json Ledger() { return nlohmann::json::parse(data.Read(LocalStore::LEDGER_FILE))["purchases"]; }
    // The newest notice, or an empty text when there is none.
    std::string LastNotice() {
        auto texts = NoticeBoard::Find(GetScene())->Texts();
        return texts.empty() ? "" : texts.back();
    }
};

TEST_F(PearlShop, APackConfirmedOnTheDemoStoresSheetCreditsItsPearlsOnceAndChargesNothing) {
    Begin();
    OpenPearlPage();
    const std::string price = Ui(PEARLS_PAGE + "/quorvel_1/Buy/Label").GetComponent<ShadowText>()->GetText();
    EXPECT_EQ(price, Localization::GetString("storeFree"));
    EXPECT_EQ(price.find('$'), std::string::npos);
    Tap(PEARLS_PAGE + "/quorvel_1/Buy");
    ASSERT_TRUE(Sheet().IsShown());
    EXPECT_EQ(Sheet().PriceLine().GetText(), Localization::GetString("storeNothingCharged"));
    Shot("store-sheet-" + lang_);
    Tap(Sheet().PayButton());
    EXPECT_FALSE(Sheet().IsShown());
    EXPECT_EQ(LastNotice(), Localization::GetStringWithInt("storeDelivered", 100));
    Shot("pearl-shop-" + lang_);
    // The 5 pearls from Begin plus the pack's 100.
    EXPECT_EQ(State().pearlResource, 105);
    ASSERT_EQ(Ledger().size(), 1u);
    EXPECT_EQ(Ledger()[0]["state"], "delivered");
    EXPECT_EQ(Ledger()[0]["price"], 0) << "nothing was paid";
    EXPECT_EQ(Ledger()[0]["currency"], NO_CURRENCY);
    const std::string analytics = data.Read("appmetrica.jsonl");
    // XXX is the standard code for no currency; with a price of 0 it keeps demo purchases from
    // being reported as income.
    EXPECT_NE(analytics.find(R"("currency":"XXX","price":"0")"), std::string::npos) << analytics;
    EXPECT_EQ(analytics.find("USD"), std::string::npos) << analytics;
    Restart();
    Step(2);
    EXPECT_EQ(State().pearlResource, 105) << "saved, and not credited again";
}

TEST_F(PearlShop, TheDemoStoreSaysNothingIsChargedInRussianToo) {
    Begin("ru-RU");
    OpenPearlPage();
    // The Russian texts are spelled out here, because comparing with a lookup would also pass if
    // the translation were missing.
    EXPECT_EQ(Ui(PEARLS_PAGE + "/quorvel_4/Buy/Label").GetComponent<ShadowText>()->GetText(), "Даром");
    Tap(PEARLS_PAGE + "/quorvel_4/Buy");
    ASSERT_TRUE(Sheet().IsShown());
    EXPECT_EQ(Sheet().PriceLine().GetText(), "Демо-магазин: ничего не списывается.");
    Shot("store-sheet-ru-RU");
    Tap(Sheet().PayButton());
    EXPECT_EQ(LastNotice(), "Жемчуг добавлен: 3500. Ничего не списано: это демо-магазин.");
    Shot("pearl-shop-ru-RU");
}

TEST_F(PearlShop, ACancelledOrDeclinedPaymentGivesNothingAndSaysSo) {
    Begin();
    OpenPearlPage();
    Tap(PEARLS_PAGE + "/quorvel_4/Buy");
    Tap(Sheet().CancelButton());
    EXPECT_EQ(State().pearlResource, 5);
    EXPECT_EQ(LastNotice(), Localization::GetString("storeCancelled"));

    // Written before the restart so that the new session starts with the setting. The restart also
    // closes the shop, which is why the page is opened again.
    data.Write(LocalStore::SETTINGS_FILE, R"({"declinePayments": true})");
    Restart();
    Step(2);
    OpenPearlPage();
    Tap(PEARLS_PAGE + "/quorvel_4/Buy");
    Tap(Sheet().PayButton());
    EXPECT_EQ(State().pearlResource, 5);
    EXPECT_EQ(LastNotice(), Localization::GetString("storeDeclined"));
    EXPECT_FALSE(data.Names().count(LocalStore::LEDGER_FILE)) << "nothing was paid, so nothing is owed";
}

TEST_F(PearlShop, APaymentConfirmedAfterTheShopClosedIsStillCredited) {
    Begin();
    OpenPearlPage();
    Tap(PEARLS_PAGE + "/quorvel_3/Buy");
    // Hides the shop while the sheet is still waiting for an answer, so the delivery cannot rely
    // on the shop being open. The pack then brings 5 + 500 = 505.
    Session().GetEngine().Navigation().Hide(FISHER_CATEGORY, AnkorMenu::ELEMENT_NAME);
    Step();
    Tap(Sheet().PayButton());
    EXPECT_EQ(State().pearlResource, 505);
}

// What the ledger and the save hold after a crash at each point of a delivery, and what the next
// start must make of it.
TEST_F(PearlShop, APurchasePaidBeforeACrashIsDeliveredAtTheNextStartExactlyOnce) {
    struct Case {
        const char* when;
        bool creditedBeforeTheCrash;
        int pearlsAfter;
    };
    // In the first case the save knows nothing of the purchase, so the start adds 3500 to 5. In
    // the second the save already lists the token, so its 5 pearls are the balance after crediting
    // and must stay 5.
    for (const Case c : {Case{"after the payment, before the pearls", false, 3505},
                         Case{"after the pearls, before the store heard", true, 5}}) {
        SCOPED_TRACE(c.when);
        data.Write(LocalStore::LEDGER_FILE, R"({"purchases": [{"token": "local-crash-1", "productId": "quorvel_4",
            "pearls": 3500, "price": 29.99, "currency": "USD", "time": "2026-12-23T10:00:00.000000Z", "state": "paid"}]})");
        nlohmann::json pearls = {{"pearlResource", 5}};
        // The token is what ties the save to the ledger entry, so it has to match the one written
        // above.
        if (c.creditedBeforeTheCrash) pearls["deliveredPurchases"] = {"local-crash-1"};
        data.Write("pearlResource.json", pearls.dump());
        Start();
        Step(2);
        EXPECT_EQ(State().pearlResource, c.pearlsAfter);
        EXPECT_EQ(Ledger()[0]["state"], "delivered");
        Restart();
        Step(2);
        EXPECT_EQ(State().pearlResource, c.pearlsAfter) << "never twice";
        // The session must be stopped before the next round writes its own ledger and save.
        Stop();
    }
}

TEST_F(PearlShop, APaymentTheDiskCannotRecordIsRefusedAndSaysNothingWasCharged) {
    for (const char* lang : {"en-US", "ru-RU"}) {
        SCOPED_TRACE(lang);
        // A folder stands where the ledger goes, so it cannot be written.
        std::filesystem::create_directories(data / LocalStore::LEDGER_FILE / "in-the-way");
        Start(lang);
        Step(2);
        const int pearls = State().pearlResource;
        // The purchase is started directly and not through the shop, since this test skips the
        // quest progress that Begin sets up.
        IAP_Manager::BuyProductID("quorvel_2");
        Tap(Sheet().PayButton());
        Step(10);
        EXPECT_EQ(State().pearlResource, pearls);
        EXPECT_EQ(LastNotice(), Localization::GetString("storeNotRecorded"));
        Shot("store-not-recorded-" + lang_);
        Stop();
        // With the way clear again, a purchase still remembered from before could now be
        // delivered; the unchanged balance after this start shows that none was.
        std::filesystem::remove_all(data / LocalStore::LEDGER_FILE);
        Start(lang);
        Step(2);
        EXPECT_EQ(State().pearlResource, pearls) << "nothing is owed after the restart either";
        Stop();
    }
}

TEST(StorePrices, ReadAsPlayersExpect) {
    // Dollars get a sign in front, whatever the case of the code. Other currencies put the code
    // after the amount, with no padding zeros: 349 stays 349 and 2.5 stays 2.5.
    EXPECT_EQ(PriceText(4.99, "USD"), "$4.99");
    EXPECT_EQ(PriceText(0.99, "usd"), "$0.99");
    EXPECT_EQ(PriceText(349, "RUB"), "349 RUB");
    EXPECT_EQ(PriceText(2.5, "EUR"), "2.5 EUR");
    EXPECT_EQ(PriceText(0, NO_CURRENCY), Localization::GetString("storeFree"));
}

TEST(StoreCatalogue, NamesEveryBrokenProductAndKeepsTheGoodOnes) {
    TempFolder folder;
    // Each entry after the first breaks exactly one field: the id, the pearls, the price, then the
    // currency.
    folder.Write("store.json", R"({"products": [
        {"id": "quorvel_1", "pearls": 100, "price": 0.99, "currency": "USD"},
        {"id": "../etc", "pearls": 100, "price": 1, "currency": "USD"},
        {"id": "quorvel_2", "pearls": -4, "price": 1, "currency": "USD"},
        {"id": "quorvel_3", "pearls": 10, "price": "free", "currency": "USD"},
        {"id": "quorvel_4", "pearls": 10, "price": 1, "currency": "dollars"}]})");
    std::vector<std::string> problems;
    const auto products = LocalStore::LoadCatalogue(folder / "store.json", problems);
    ASSERT_EQ(products.size(), 1u);
    EXPECT_EQ(products[0].id, "quorvel_1");
    ASSERT_EQ(problems.size(), 4u);
    // The path names the entry by its position in the file, counted from 0 with the good entry
    // included, so the first problem is at index 1.
    EXPECT_NE(problems[0].find("/products/1/id"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("/products/2/pearls"), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("/products/3/price"), std::string::npos) << problems[2];
    EXPECT_NE(problems[3].find("/products/4/currency"), std::string::npos) << problems[3];
}

}  // namespace
}  // namespace ruvi::test
