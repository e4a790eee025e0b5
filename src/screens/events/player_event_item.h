#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "state/records/player_event.h"

namespace ruvi {

class GameObject;
class Image;
class PlayerState;
class ShadowText;

// One button of the event strip: the icon of its event, the attention mark, and for the two
// bonus kinds the multiplier. A tap tells every event observer, and the screen of that kind of
// event opens itself; a kind whose screen is not in the game yet is only logged.
class PlayerEventItem : public Component {
public:
    // The icon's longer side, canvas units.
    static constexpr float ICON_BOX = 92;

    PlayerState* playerState = nullptr;
    PlayerEventPtr playerEvent;
    Handle<Image> image;
    // The button's face, named after the event by the strip.
    Handle<GameObject> face;
    Handle<GameObject> indicator;
    Handle<ShadowText> text;

    void Click();
};

}  // namespace ruvi
