/*
 * Asks the player to connect to the social service and returns the choice through a callback.
 * Create builds the shared sheet and wires its buttons, Ask stores the callback and shows the
 * panel, and each way out goes through Answer, which hides the panel and calls back.
 * SocialServiceDriver works apart from the dialog and pumps the service on each update.
 */
#include "screens/services/social_login_sheet.h"

#include "localization/ui/auto_localizator.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/services/local_social_service.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "screens/services/service_sheet.h"
#include "ui_kit/shadow_text.h"

namespace ruvi {

namespace {

// Canvas units from the question's top to the buttons: two lines of it.
constexpr float ASK_HEIGHT = 190;

}  // namespace

SocialLoginSheet& SocialLoginSheet::Create(Scene& scene) {
    SocialLoginSheet* sheet = &CreateServiceSheetRoot<SocialLoginSheet>(scene, NAME);
    ServiceSheetParts parts =
        BuildServiceSheet(sheet->GetGameObject(), "socialSheetTitle", "socialConnect", "storeCancel");
    parts.headline.GetGameObject().SetName("socialSheetAsk");
    parts.headline.GetGameObject().AddComponent<AutoLocalizator>();
    // The question is a whole sentence: it wraps down over the detail line, which this sheet leaves
    // empty.
    parts.headline.wrap = true;
    // Keeps the width and grows the height from 90 to 190. From 130 below the card's top the
    // question now reaches 320, past the detail line's end at 310.
    parts.headline.Rect().SetSizeDelta({parts.headline.Rect().Size().x, ASK_HEIGHT});
    parts.confirm.AddListener([sheet] { sheet->Answer(SocialLogin::Outcome::LOGGED_IN); });
    parts.cancel.AddListener([sheet] { sheet->Answer(SocialLogin::Outcome::CANCELLED); });
    parts.beside.AddListener([sheet] { sheet->Answer(SocialLogin::Outcome::CANCELLED); });
    sheet->panel_ = &parts.panel;
    sheet->connect_ = &parts.confirm;
    sheet->cancel_ = &parts.cancel;
    return *sheet;
}

// Holds one question at a time: the new callback takes the place of the stored one.
void SocialLoginSheet::Ask(std::function<void(SocialLogin)> answer) {
    answer_ = std::move(answer);
    panel_->SetActive(true);
}

bool SocialLoginSheet::IsShown() const {
    return panel_ && panel_->ActiveInHierarchy();
}

bool SocialLoginSheet::Dismiss() {
    if (!IsShown()) return false;
    Answer(SocialLogin::Outcome::CANCELLED);
    return true;
}

void SocialLoginSheet::Answer(SocialLogin::Outcome outcome) {
    // After the first answer the callback is empty, so a second tap does nothing.
    if (!answer_) return;
    // Moved out and cleared before the call, so the callback may call Ask again: its new question
    // is then neither wiped nor hidden. The explicit nullptr is needed because a moved-from
    // std::function has no specified content.
    auto answer = std::move(answer_);
    answer_ = nullptr;
    panel_->SetActive(false);
    answer({outcome, ""});
}

void SocialServiceDriver::Update(float /*dt*/) {
    // Unscaled time lets replies arrive even when the game's time scale is zero.
    if (service != nullptr) service->Pump(GetScene().Time().unscaledDeltaTime);
}

}  // namespace ruvi
