#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace ruvi {

class Button;
class GameObject;
class IDeviceFacts;
class Image;
class NavigationService;
class PlayerState;
class ShadowText;
struct RateState;

// The rating screen: one to five stars and a send button. Sending records the answer (no more
// prompts), counts for a rating quest and reports the stars; five stars lead to the store page
// where there is a store (on the desktop the player is thanked instead). Nothing is sent before a
// star is chosen.
class RateMenu : public Component {
public:
    static constexpr int STAR_COUNT = 5;
    static constexpr const char* NAME = "Rate";

    RateState* rateState = nullptr;
    PlayerState* playerState = nullptr;
    NavigationService* navigation = nullptr;
    IDeviceFacts* device = nullptr;
    std::array<Handle<Image>, STAR_COUNT> stars;
    Handle<ShadowText> rewardText;
    Handle<Button> sendButton;
    int starsCount = 0;

    void SetStars(int count);
    void Yes();
    // The store page of a package id made only of letters, digits, dots and underscores; empty for
    // any other id.
    static std::string StoreLink(const std::string& packageId);

protected:
    void OnEnable() override;
};

}  // namespace ruvi
