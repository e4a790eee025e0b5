#pragma once

#include "platform/core/component.h"

namespace ruvi {

class PlayerState;

// Decides once at start whether a daily reward has fallen due (24 h after the last check, by the
// UTC clock) and puts it on the event strip while it waits to be claimed. The daily clock only
// runs once the first quest has been claimed.
class DailySystem : public Component {
public:
    PlayerState* playerState = nullptr;

protected:
    void Start() override;
};

}  // namespace ruvi
