#pragma once

#include <cstdint>
#include <string>

#include "localization/localization_observer.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace ruvi {

class Image;
class ISocialService;
class PlayerState;
class RowList;
class ShadowText;

// One row of the friends list: a picture and a name (both empty on the last row).
class FacebookItemMenu : public Component {
public:
    Handle<Image> avatar;
    Handle<ShadowText> nameText;
};

// The friends page of the quick-access bar: connects to the social service, shows the player
// and the friends they invited, and sends invitations. A failed login is a failure: the page goes
// back to "not connected" and says why. Replies that come back after the list was rebuilt or the
// page closed are dropped; friend ids are checked before use and never written to the log.
class FacebookMenu : public Component, public ILocalizationObserver {
public:
    static constexpr const char* PICTURE_QUERY = "/picture?type=square&height=185&width=185";

    PlayerState* playerState = nullptr;
    ISocialService* social = nullptr;
    Handle<ShadowText> buttonText;
    Handle<RowList> itemsRoot;

    void ClearFriends();
    void AppendLast();
    void Login();
    void OnLogin();
    void Connect();
    void InviteFriends();
    void UpdateValues();
    void Localize() override { SetButton(buttonKey_); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    FacebookItemMenu& AddRow();
    // `sample`: the row is a made-up friend of a stand-in service, and its name says so.
    void Request(FacebookItemMenu& row, const std::string& pictureQuery, const std::string& nameQuery, bool sample);
    void SetButton(const char* key);
    void Say(const std::string& key);

    // Bumped by every rebuild and when the page closes: replies of an older round are dropped.
    std::uint64_t round_ = 0;
    const char* buttonKey_ = "Connect";
    bool started_ = false;
};

}  // namespace ruvi
