/*
 * Works the lucky wheel one tap per call, judging from the popup on top where it stands: with no
 * popup it may open the bar, with the bar on top it spins or closes, and under another popup it
 * does nothing. sinceVideoVisit_ spaces the visits made for a video, and videoTried_, cleared on
 * each opening, limits a visit to one try.
 */
#include "app/bot/wheel_habit.h"

#include "app/bot/reward_taps.h"
#include "app/bot/screen_taps.h"
#include "app/game_session.h"
#include "app/ui_query.h"
#include "platform/core/game_object.h"
#include "platform/headless/scripted_pointer.h"
#include "platform/ui/button.h"
#include "sim/play_policy.h"
#include "ui_kit/claim_buttons.h"
#include "ui_kit/popup_frame.h"

namespace ruvi {

bool WheelHabit::Act(BotTurn& turn) {
    sinceVideoVisit_ += turn.dt;
    if (!turn.pointer.Done()) return false;
    const PlayerState& state = turn.session.State();
    const bool forQuest = PlayPolicy::ShouldSpinForQuest(state);
    const PopupFrame* top = reward_taps::Top(turn);
    Scene& scene = turn.session.GetScene();
    const std::string bar = "ScreensCanvas/Amkor";
    if (top != nullptr && top->name == "Amkor") {
        GameObject* page = ui_query::Find(scene, bar + "/Panel/Body/Pages/Wheel");
        GameObject* buttons = page != nullptr ? page->Find("Spin") : nullptr;
        const ClaimButtons* spin = buttons != nullptr ? buttons->GetComponent<ClaimButtons>() : nullptr;
        if (spin == nullptr) return false;
        // The wheel turns its buttons off while it spins.
        if (!spin->IsInteractable() || spin->WaitingForVideo()) return true;  // watching
        if (state.freeSpins > 0 && bot::CanTap(spin->claim.Get()))
            return reward_taps::Tap(turn, &spin->claim->GetGameObject());
        // The flag is set with the tap, not with a paid spin, so a video that does not start leads
        // to the close cross on a later call.
        if (forQuest && !videoTried_ && bot::CanTap(spin->video.Get())) {
            videoTried_ = true;
            return reward_taps::Tap(turn, &spin->video->GetGameObject());
        }
        return reward_taps::TapPath(turn, bar + "/Panel/Close");
    }
    if (top != nullptr) return false;
    const bool videoVisit = forQuest && sinceVideoVisit_ >= VIDEO_VISIT_INTERVAL;
    if (state.freeSpins <= 0 && !videoVisit) return false;
    GameObject* face = ui_query::Find(scene, "AnkorButton/Face");
    if (face == nullptr) return false;
    // Reset only once the button is found, so a missing button leaves the visit due for the next
    // call.
    if (videoVisit) sinceVideoVisit_ = 0;
    videoTried_ = false;
    return reward_taps::Tap(turn, face);
}

}  // namespace ruvi
