#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "state/records/game_enums.h"

namespace ruvi {

class PlayerState;
class TypeWriter;
struct TeamMemberConfig;

// The tutorial panel (UI element "Tutotial 1" of "Fisher"): the guide and a speech bubble that
// types out the texts of the current tutorial step one after another. A tap while a text is
// being typed shows it whole; a tap on a whole text goes on to the next. After the last text the
// panel closes and, for some steps, opens the screen the texts talked about.
class Tutorial1 : public Component {
public:
    static constexpr const char* CATEGORY = "Fisher";
    static constexpr const char* NAME = "Tutotial 1";
    // Seconds from closing step 2 to opening the reward screen.
    static constexpr float REWARD_DELAY = 0.1f;

    PlayerState* playerState = nullptr;
    // Opens the team member's upgrade screen, where step 7 leads; wired by whoever builds the
    // screens (the HUD sits below them).
    std::function<void(const TeamMemberConfig&)> showMember;
    // The speech text; its object carries an AutoLocalizator.
    Handle<TypeWriter> text;
    // The second portrait, shown in step 7 from its third text on.
    Handle<GameObject> wolfAvatar;
    // Index of the next text to show.
    int currentShow = 0;

    void Next();
    // A tap on the panel.
    void Tap();

protected:
    // Showing the panel shows its first text.
    void OnEnable() override;

private:
    void Close(int number);
    // Tells the event observers of the first pending event of `type`, as a tap on its button.
    void DispatchFirst(PlayerEventType type);

    // The step whose texts are on show; a different step starts from its first text.
    int showing_ = 0;
};

}  // namespace ruvi
