#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "state/fisher_clock.h"

namespace ruvi {

class IRandomSource;
class PlayerState;
struct ChestTemplate;

// The fisherman on the boat: plays his pull when his clock (FisherClock, the rules) says so and
// hangs the chest he brings up on the hook until it lands.
class Fisher : public Component {
public:
    PlayerState* playerState = nullptr;
    IRandomSource* random = nullptr;
    Handle<GameObject> hook;
    FisherClock clock;

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    void Pull();
    void HangOnHook(const ChestTemplate& chest);
};

}  // namespace ruvi
