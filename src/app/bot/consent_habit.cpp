/*
 * Holds the bot's turn while the consent screen is shown but not ready, then plans a reading pause
 * and one tap at the centre of the accept button.
 */
#include "app/bot/consent_habit.h"

#include <string>

#include "app/game_session.h"
#include "platform/headless/scripted_pointer.h"
#include "platform/ui/navigation_service.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_geometry.h"
#include "ui_kit/kit_context.h"
#include "ui_kit/popup_frame.h"

namespace ruvi {

bool ConsentHabit::Act(BotTurn& turn) {
    Scene& scene = turn.session.GetScene();
    const auto* navigation = scene.FindService<NavigationService>();
    if (navigation == nullptr || !navigation->IsShown(FISHER_CATEGORY, "Consent")) return false;
    // Returning true without planning anything blocks the habits asked later and the swipes, so
    // nothing else joins the pause and tap already queued.
    if (!turn.pointer.Done()) return true;
    const GameObject* root = scene.Find("ConsentCanvas/Consent");
    const auto* frame = root != nullptr ? root->GetComponent<PopupFrame>() : nullptr;
    // Wait for the opening animation and for a close to finish.
    if (frame == nullptr || !frame->IsOpen()) return true;
    const GameObject* accept = scene.Find("ConsentCanvas/Consent/Panel/Body/Accept");
    const RectTransform* rect = accept != nullptr ? accept->GetComponent<RectTransform>() : nullptr;
    // An accept button that is missing or has no rect gives the turn back instead of holding it.
    if (rect == nullptr) return false;
    turn.pointer.Wait(READING_FRAMES).Tap(ScreenCentreOf(*rect));
    return true;
}

}  // namespace ruvi
