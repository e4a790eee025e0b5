/*
 * Drives the friends page inside a whole game session by taps and checks the login, the rows and
 * the invitations. A test seeds a save with Begin, opens the page with OpenPage and then answers
 * the login sheet. Replies come back only as simulated time passes, so a StepSeconds stands
 * between an answer and the checks on what it changed. The connection flag and the friend ids live
 * in State() and outlast a Restart, while the rows and the button label show what the page made of
 * them.
 */
#include "screens/settings/facebook_menu.h"

#include <gtest/gtest.h>

#include "hud/game_menu.h"
#include "localization/localization.h"
#include "platform/core/game_object.h"
#include "platform/services/local_social_service.h"
#include "platform/ui/button.h"
#include "platform/ui/navigation_service.h"
#include "platform/ui/rect_transform.h"
#include "screens/services/social_login_sheet.h"
#include "screens/session_fixture.h"
#include "screens/settings/ankor_menu.h"
#include "state/player_state.h"
#include "ui_kit/notice_board.h"
#include "ui_kit/popup_frame.h"
#include "ui_kit/row_list.h"
#include "ui_kit/shadow_text.h"

namespace ruvi::test {
namespace {

const std::string PAGE = "ScreensCanvas/Amkor/Panel/Body/Pages/Friends";

class FriendsPage : public SessionFixture {
protected:
    // The first session only writes the wanted state. Restart then loads it from the save, so the
    // rules applied on loading, such as dropping malformed friend ids, are at work before the page
    // opens.
    void Begin(bool connected = false, std::vector<std::string> friends = {}) {
        Start();
        Step(2);
        State().questsSolved = State().questsClaimed = 8;
        State().SaveQuests();
        State().isFacebookConnected = connected;
        State().facebookFriends = std::move(friends);
        State().SaveFacebook();
        Restart();
        Step(2);
    }
    void OpenPage() {
        OpenQuickBar();
        Tap("ScreensCanvas/Amkor/Panel/Body/Tabs/Tab4");
        StepSeconds(0.5);
    }
    SocialLoginSheet& Sheet() { return *Ui("SocialLoginSheet").GetComponent<SocialLoginSheet>(); }
    // Read afresh on each call, because replies change the list. For a logged-in player the count
    // is the friends plus two: the player's own row first and a row with an empty name last.
    std::vector<GameObject*> Rows() { return Ui(PAGE + "/Friends").GetComponent<RowList>()->Rows(); }
    std::string Name(GameObject* row) { return row->Find("Name")->GetComponent<ShadowText>()->GetText(); }
    std::string Button() { return Ui(PAGE + "/ConnectButton/Label").GetComponent<ShadowText>()->GetText(); }
};

TEST_F(FriendsPage, ConnectingCountsAtOnceThenLogsInAndListsThePlayer) {
    Begin();
    OpenPage();
    EXPECT_EQ(Rows().size(), 1u) << "not connected: only the empty last row";
    EXPECT_EQ(Button(), Localization::GetString("Connect"));
    Tap(PAGE + "/ConnectButton");
    EXPECT_TRUE(State().isFacebookConnected) << "counted before the login completes";
    ASSERT_TRUE(Sheet().IsShown());
    // The question wraps inside its place on the sheet rather than running past the edge.
    const auto& ask = *Ui("SocialLoginSheet/Panel/Sheet/socialSheetAsk").GetComponent<ShadowText>();
    ITextMeasurer& measurer = Backend().Renderer();
    // A run's right edge is its offset plus its measured width, and its lower edge is its offset
    // plus the line height. A run 90 wide placed at 10 therefore needs a label at least 100 wide.
    for (const Text::PlacedRun& run : ask.Layout(measurer)) {
        EXPECT_LE(run.offset.x + measurer.TextWidth(run.text, run.size), ask.Rect().Size().x) << run.text;
        EXPECT_LE(run.offset.y + measurer.LineHeight(run.size), ask.Rect().Size().y) << run.text;
    }
    Tap(Sheet().ConnectButton());
    StepSeconds(1);
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_EQ(Name(Rows()[0]), "Ruvi");
    EXPECT_EQ(Name(Rows()[1]), "");
    EXPECT_EQ(Button(), Localization::GetString("Invite Friends"));
    Shot("friends-" + lang_);
}

TEST_F(FriendsPage, InvitesAddFriendsOnceEachAndSkipIdsThatAreNotIds) {
    Begin(true, {"100002", "bad id/../x"});
    OpenPage();
    // The connected flag in the save is not itself a login with the service, so the sheet is up
    // without a tap on the page's own button and has to be answered first.
    Tap(Sheet().ConnectButton());
    StepSeconds(1);
    ASSERT_EQ(Rows().size(), 3u) << "the player, one valid friend, the last row";
    EXPECT_EQ(Name(Rows()[1]), Localization::GetStringWithString("socialSampleFriend", "Marina"))
        << "a made-up friend says so";
    Tap(PAGE + "/ConnectButton");
    StepSeconds(LocalSocialService::INVITE_DELAY + 1);
    // The service's first two sample friends joined; one of them was invited before. The bad id
    // went when the save was restored.
    EXPECT_EQ(State().facebookFriends, (std::vector<std::string>{"100002", "100003"}));
    // The player, two friends and the last row make four: inviting 100002 again gave it no second
    // row.
    EXPECT_EQ(Rows().size(), 4u);
    const auto notices = NoticeBoard::Find(GetScene())->Texts();
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back(), Localization::GetString("socialSampleAdded"));
    Shot("friends-invited-" + lang_);
}

TEST_F(FriendsPage, ACancelledOrFailedLoginLeavesThePlayerNotConnected) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failed" : "cancelled");
        // The session ends before the service's file is replaced, so the one that Begin starts
        // finds the new setting.
        Stop();
        data.Write(LocalSocialService::FILE_NAME, fails ? R"({"failLogins": true})" : "{}");
        Begin();
        OpenPage();
        Tap(PAGE + "/ConnectButton");
        Tap(fails ? Sheet().ConnectButton() : Sheet().CancelButton());
        StepSeconds(1);
        // The tap on the page's button had already set this flag, so a login that comes to nothing
        // has to take it back.
        EXPECT_FALSE(State().isFacebookConnected);
        EXPECT_EQ(Button(), Localization::GetString("Connect"));
        EXPECT_EQ(Rows().size(), 1u);
        const auto notices = NoticeBoard::Find(GetScene())->Texts();
        // One comparison covers both passes: a failed login must end with this notice and a
        // cancelled one must not. The test for emptiness comes first because back() needs an
        // element.
        EXPECT_EQ(!notices.empty() && notices.back() == Localization::GetString("socialLoginFailed"), fails);
        Restart();
        Step(2);
        EXPECT_FALSE(State().isFacebookConnected) << "saved";
    }
}

TEST_F(FriendsPage, AConnectedPlayerStaysConnectedAfterARestart) {
    Begin();
    OpenPage();
    Tap(PAGE + "/ConnectButton");
    Tap(Sheet().ConnectButton());
    StepSeconds(1);
    Restart();
    Step(2);
    OpenPage();
    // Here the login was completed before the restart, unlike a save that carries the flag alone,
    // so the sheet must stay away.
    EXPECT_FALSE(Sheet().IsShown()) << "asked to log in again";
    StepSeconds(1);
    EXPECT_TRUE(State().isFacebookConnected);
    EXPECT_EQ(Button(), Localization::GetString("Invite Friends"));
    ASSERT_GE(Rows().size(), 2u);
    EXPECT_EQ(Name(Rows()[0]), "Ruvi");
}

TEST_F(FriendsPage, RepliesForAClosedPageAreDropped) {
    Begin(true, {"100002"});
    OpenPage();
    Tap(Sheet().ConnectButton());
    // Logged in, the list is asked for; the page closes before the names come back.
    StepSeconds(LocalSocialService::REPLY_DELAY + 0.05);
    // The wait outlasts the login's reply by only 0.05 seconds, which leaves the request for the
    // list still unanswered when the page is hidden.
    Session().GetEngine().Navigation().HideAll(AnkorMenu::ANKOR_CATEGORY);
    StepSeconds(1);
    // The hidden page keeps its rows, so they can still be read; a late reply that was accepted
    // would have put a name in one of them.
    for (GameObject* row : Rows()) EXPECT_EQ(Name(row), "");
}

}  // namespace
}  // namespace ruvi::test
