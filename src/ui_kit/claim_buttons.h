#pragma once

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace ruvi {

class Button;
class GameObject;
class ShadowText;
struct KitContext;
struct UiPlace;

// The pair under every reward: "claim" pays the plain reward, "claim with video" asks the ads
// facade for a rewarded video of `placement` and pays the bigger reward only when it was watched
// to its end. Both buttons stay off while a video runs, so one reward is never paid twice. A
// video that is not ready, fails or is closed early pays nothing, and the player is told so on
// the notice board (and the facade starts a load).
class ClaimButtons : public Component {
public:
    std::string placement;
    std::function<void()> onClaim;
    std::function<void()> onVideoReward;
    Handle<Button> claim;
    Handle<Button> video;
    Handle<ShadowText> claimLabel;
    Handle<ShadowText> videoLabel;

    void ClaimPressed();
    void VideoPressed();
    // Both buttons on or off (the screen turns them off when there is nothing to claim).
    void SetInteractable(bool on);
    bool IsInteractable() const { return interactable_; }
    bool WaitingForVideo() const { return waiting_; }

private:
    void Finish(bool hasReward);
    void Say(const std::string& key);

    bool interactable_ = true;
    bool waiting_ = false;
};

// Two buttons side by side over `place`: the plain claim (localized `claimKey`) at the left and
// the video claim with its film mark at the right, whose label the screen sets to what it pays.
ClaimButtons& UiClaimButtons(const KitContext& context, GameObject& parent, const std::string& name,
                             const UiPlace& place, const std::string& placement, const std::string& claimKey = "Claim");

}  // namespace ruvi
