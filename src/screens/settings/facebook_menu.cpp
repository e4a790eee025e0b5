/*
 * Fills the friends page and keeps its list and button in step with the login. Start draws one
 * empty row and logs in once the social service is ready; a successful login rebuilds the list as
 * the player, the invited friends and a closing empty row. Two separate requests fill a row, one
 * for the picture and one for the name. Each carries the round number it was sent in, which is how
 * a late reply is told from a current one.
 */
#include "screens/settings/facebook_menu.h"

#include <vector>

#include "localization/localization.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/services/social_service.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "state/player_state.h"
#include "ui_kit/hud_widgets.h"
#include "ui_kit/notice_board.h"
#include "ui_kit/row_list.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

namespace {

constexpr float NOTICE_TIME = 4;
constexpr Color ROW_BACK = Color::Rgb(0x12, 0x4A, 0x72, 235);

}  // namespace

void FacebookMenu::Start() {
    // OnEnable refreshes the list only once this is set, so an enable that comes before Start
    // leaves the first fill to the login below.
    started_ = true;
    ClearFriends();
    AppendLast();
    SetButton(playerState->isFacebookConnected ? "Invite Friends" : "Connect");
    if (social->IsInitialized()) {
        Login();
        return;
    }
    // The service may answer after this component is gone; the handle then yields null and the
    // answer is ignored. The other callbacks here use the same guard.
    Handle<FacebookMenu> self(this);
    social->Init([self] {
        if (FacebookMenu* menu = self.Get()) menu->Login();
    });
}

void FacebookMenu::OnEnable() {
    Localization::AddObserver(this);
    // Back on the page: the list shows what was invited while it was closed.
    if (started_ && playerState->isFacebookConnected && social->IsLoggedIn()) UpdateValues();
}

void FacebookMenu::OnDisable() {
    ++round_;
    Localization::RemoveObserver(this);
}

void FacebookMenu::ClearFriends() {
    if (RowList* list = itemsRoot.Get()) list->Clear();
}

FacebookItemMenu& FacebookMenu::AddRow() {
    RowList& list = *itemsRoot;
    // Rows are added one at a time, so the list keeps what it has and gains one at the end.
    std::vector<GameObject*> rows = list.Rows();
    // The count before adding names the new row: with three rows present it becomes "Row3".
    const int index = static_cast<int>(rows.size());
    GameObject& row =
        UiBox(list.content->GetGameObject(), "Row" + std::to_string(index), {{0.5f, 1}, {0, 0}, list.rowSize});
    list.Adopt(row);
    UiImage(row, "Back", {{0.5f, 0.5f}, {0, 0}, list.rowSize}, "", ROW_BACK, 30);
    auto& item = row.AddComponent<FacebookItemMenu>();
    // With the 880 by 150 rows of this page the picture is 120 square, and the name starts at 170
    // and is 680 wide, which leaves 30 free at the right edge.
    const float side = list.rowSize.y - 30;
    Image& avatar = UiImage(row, "Avatar", {{0, 0.5f}, {20, 0}, {side, side}}, "");
    // Fully transparent until a picture arrives, so a row without one shows no blank square.
    avatar.color = Color::Rgb(0, 0, 0, 0);
    item.avatar = &avatar;
    item.nameText = &UiLabel(row, "Name", {{0, 0.5f}, {side + 50, 0}, {list.rowSize.x - side - 80, 70}}, 44,
                             TextAlignment::MiddleLeft);
    return item;
}

void FacebookMenu::AppendLast() {
    AddRow();
}

void FacebookMenu::Login() {
    social->ActivateApp();
    if (!playerState->isFacebookConnected) return;
    if (social->IsLoggedIn()) {
        OnLogin();
        return;
    }
    Handle<FacebookMenu> self(this);
    social->LogIn({"public_profile", "email"}, [self](SocialLogin login) {
        FacebookMenu* menu = self.Get();
        if (menu == nullptr) return;
        if (login.outcome == SocialLogin::Outcome::LOGGED_IN) {
            menu->OnLogin();
            return;
        }
        // Cancelled or failed alike: not connected, and the quest already counted stays counted.
        menu->playerState->DisconnectFacebook();
        menu->SetButton("Connect");
        if (login.outcome == SocialLogin::Outcome::FAILED) menu->Say("socialLoginFailed");
    });
}

void FacebookMenu::OnLogin() {
    UpdateValues();
    SetButton("Invite Friends");
}

// The connection is recorded before the login because Login goes no further for a player who is
// not marked as connected. A login that is cancelled or fails takes the mark back.
void FacebookMenu::Connect() {
    if (playerState->isFacebookConnected) {
        InviteFriends();
        return;
    }
    playerState->ConnectFacebook();
    Login();
}

void FacebookMenu::InviteFriends() {
    Handle<FacebookMenu> self(this);
    // Invited friends are saved whatever happened to the page meanwhile; the round only decides
    // whether the list is redrawn. If the page was closed, OnEnable redraws it on return.
    const std::uint64_t round = round_;
    social->AppRequest(Localization::GetString("Come fish with me"), Localization::GetString("Friend Fish Challenge!"),
                       [self, round](std::vector<std::string> recipients) {
                           FacebookMenu* menu = self.Get();
                           if (menu == nullptr) return;
                           menu->playerState->AddFriends(recipients);
                           if (!recipients.empty() && menu->social->HasSampleFriends()) menu->Say("socialSampleAdded");
                           // The list is rebuilt only while the page is still open as it was.
                           if (menu->round_ == round) menu->UpdateValues();
                       });
}

// The round goes up before any request is sent, so the new requests carry the new number and the
// old ones no longer match. Two invited friends give four rows: the player, both friends and the
// empty one.
void FacebookMenu::UpdateValues() {
    ++round_;
    ClearFriends();
    FacebookItemMenu& me = AddRow();
    Request(me, std::string("me") + PICTURE_QUERY, "me?fields=name", false);
    const std::string endpoint = social->GraphEndpoint();
    // The state keeps only social ids, at most MAX_FRIENDS of them.
    for (const std::string& id : playerState->facebookFriends) {
        FacebookItemMenu& row = AddRow();
        Request(row, endpoint + id + PICTURE_QUERY + "&access_token=", endpoint + id + "?fields=name",
                social->HasSampleFriends());
    }
    AppendLast();
}

void FacebookMenu::Request(FacebookItemMenu& row, const std::string& pictureQuery, const std::string& nameQuery,
                           bool sample) {
    Handle<FacebookItemMenu> target(&row);
    Handle<FacebookMenu> self(this);
    const std::uint64_t round = round_;
    // Gives the row only while it still belongs to this request. A request sent in round 3 finds
    // round 4 after the page closes, gets null and changes nothing.
    auto current = [self, round, target]() -> FacebookItemMenu* {
        const FacebookMenu* menu = self.Get();
        return menu != nullptr && menu->round_ == round ? target.Get() : nullptr;
    };
    social->GraphGet(pictureQuery, [current](SocialGraphReply reply) {
        FacebookItemMenu* item = current();
        if (item == nullptr || !reply.ok || reply.picture.empty()) return;
        if (Image* avatar = item->avatar.Get()) {
            avatar->sprite = reply.picture;
            avatar->color = Color::White();
        }
    });
    social->GraphGet(nameQuery, [current, sample](SocialGraphReply reply) {
        FacebookItemMenu* item = current();
        if (item == nullptr) return;
        const auto name = reply.result.find("name");
        const bool named = reply.ok && name != reply.result.end() && name->is_string();
        std::string shown = named ? name->get<std::string>() : "???";
        if (named && sample) shown = Localization::GetStringWithString("socialSampleFriend", shown);
        if (ShadowText* text = item->nameText.Get()) text->SetText(shown);
    });
}

void FacebookMenu::SetButton(const char* key) {
    // The key is kept rather than the translated text, so Localize can look it up again in the new
    // language. Only the pointer is stored, so pass string literals.
    buttonKey_ = key;
    if (ShadowText* text = buttonText.Get()) text->SetText(Localization::GetString(key));
}

void FacebookMenu::Say(const std::string& key) {
    if (NoticeBoard* board = NoticeBoard::Find(GetScene())) board->Post(Localization::GetString(key), NOTICE_TIME);
}

}  // namespace ruvi
