/*
 * Drives the event-screen tests by stepping the session frame by frame, counting sixty frames to a
 * second. Swipes go through the scripted pointer and strip taps through the strip's own buttons,
 * so the game gets its input as from a player. The waiting helpers check their condition before a
 * step and once more at the end.
 */
#include "screens/events/events_fixture.h"

#include <cmath>

#include "platform/core/scene.h"
#include "platform/headless/scripted_pointer.h"
#include "scene/fish.h"
#include "screens/events/player_event_item.h"
#include "screens/events/player_event_list.h"
#include "ui_kit/popup_frame.h"

namespace ruvi::test {

bool EventsFixture::SwipeFishUntil(const std::function<bool()>& done, double seconds) {
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        ScriptedPointer& pointer = Backend().Pointer();
        // A new swipe is queued only when the last has played out, so gestures don't pile up on
        // fish that have moved on.
        if (pointer.Done()) {
            for (const Fish* fish : Session().Assets().fishSet.items) {
                const Vec3 at = fish->GetTransform().Position();
                if (fish->isCaught || !fish->hasSwimDirection || std::abs(at.x) > 4) continue;
                pointer.SwipeWorld({at.x, at.y + 1.2f}, {at.x, at.y - 1.2f}, 6).Wait(1);
                break;
            }
        }
        Step();
    }
    return done();
}

bool EventsFixture::StepUntil(const std::function<bool()>& done, double seconds) {
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames && !done(); ++i) Step();
    return done();
}

PlayerEventItem* EventsFixture::StripButton(PlayerEventType type) const {
    return PlayerEventList::instance != nullptr ? PlayerEventList::instance->Find(type) : nullptr;
}

void EventsFixture::TapStrip(PlayerEventType type) {
    PlayerEventItem* item = StripButton(type);
    ASSERT_NE(item, nullptr) << "no button of event kind " << static_cast<int>(type);
    Tap(*item);
}

void EventsFixture::SettlePopup() {
    StepSeconds(PopupFrame::OPEN_TIME + 0.05);
}

}  // namespace ruvi::test
