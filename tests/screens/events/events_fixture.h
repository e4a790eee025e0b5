#pragma once

#include <functional>
#include <string>

#include "screens/session_fixture.h"

namespace ruvi {
class PlayerEventItem;
}

namespace ruvi::test {

// A whole game with helpers for the event screens: swipes at the fish through the pointer, and
// the buttons of the strip and the quest screens.
class EventsFixture : public SessionFixture {
protected:
    // Swipes through the fish nearest the middle until `done` holds or `seconds` have passed;
    // true when it holds.
    bool SwipeFishUntil(const std::function<bool()>& done, double seconds);
    // Steps until `done` holds, at most `seconds`; true when it holds.
    bool StepUntil(const std::function<bool()>& done, double seconds);
    PlayerEventItem* StripButton(PlayerEventType type) const;
    void TapStrip(PlayerEventType type);
    // Lets a popup play its opening.
    void SettlePopup();

    static inline const std::string QUEST = "ScreensCanvas/Quest/Panel";
    static inline const std::string REWARD = "ScreensCanvas/Reward/Panel";
};

}  // namespace ruvi::test
