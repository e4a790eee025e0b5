#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/services/social_service.h"
#include "screens/services/service_sheet.h"

namespace ruvi {

class Button;
class GameObject;
class Scene;

// The local social service's login dialog: what the game asks to see, Connect / Cancel. It
// answers once per question.
class SocialLoginSheet final : public Component, public ISocialLoginSheet {
public:
    static constexpr int SORTING_ORDER = SERVICE_SHEET_SORTING_ORDER;
    static constexpr const char* NAME = "SocialLoginSheet";

    static SocialLoginSheet& Create(Scene& scene);

    void Ask(std::function<void(SocialLogin)> answer) override;
    bool IsShown() const;
    // Esc and Back answer a shown sheet as Cancel does; false when it was not shown.
    bool Dismiss();
    Button& ConnectButton() const { return *connect_; }
    Button& CancelButton() const { return *cancel_; }

private:
    void Answer(SocialLogin::Outcome outcome);

    Handle<GameObject> panel_;
    Handle<Button> connect_;
    Handle<Button> cancel_;
    std::function<void(SocialLogin)> answer_;
};

// Delivers the local social service's replies frame by frame.
class LocalSocialService;
class SocialServiceDriver final : public Component {
public:
    LocalSocialService* service = nullptr;

protected:
    void Update(float dt) override;
};

}  // namespace ruvi
