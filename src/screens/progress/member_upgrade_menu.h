#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace ruvi {

class Button;
class GameObject;
class Image;
class PlayerState;
class PopupFrame;
class ShadowText;
struct ScreenContext;
struct TeamMemberConfig;

// The member screen ("Team Upgrade Menu" in "Fisher"): one team member with its avatar, effects
// and price in pearls, and HIRE or LEVEL UP. From wherever it is opened, a member whose required
// level has not been reached shows the level it needs and cannot be bought.
class MemberUpgradeMenu : public Component {
public:
    static constexpr const char* NAME = "Team Upgrade Menu";
    // The one screen, set when it is built.
    static MemberUpgradeMenu* instance;

    ~MemberUpgradeMenu() override;

    PlayerState* playerState = nullptr;
    Handle<PopupFrame> frame;
    const TeamMemberConfig* teamMember = nullptr;
    Handle<Image> avatar;
    Handle<ShadowText> nameText;
    Handle<ShadowText> descText;
    Handle<ShadowText> abilities;
    Handle<ShadowText> priceText;
    Handle<ShadowText> upgradeText;
    Handle<GameObject> levelUpIcon;
    Handle<Button> button;

    void Show(const TeamMemberConfig& member);
    void UpdateValues();
    void Upgrade();
    bool IsLocked() const;
};

MemberUpgradeMenu& BuildMemberUpgradeMenu(const ScreenContext& context);

}  // namespace ruvi
