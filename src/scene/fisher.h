#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace ruvi {

class IRandomSource;
class PlayerState;
struct ChestTemplate;

// The fisherman on the boat: now and then plays his pull and, when the player has room, brings
// up a chest that rides the hook for 4 s before it becomes the player's. Dormant until the first
// quest has been claimed.
class Fisher : public Component {
public:
    static constexpr float FIRST_WAIT = 15;
    static constexpr float WAIT_MIN = 62;
    static constexpr float WAIT_MAX = 185;
    static constexpr float ON_HOOK_TIME = 4;
    static constexpr int DEFAULT_MAX_CHESTS = 8;
    // The claimed quest that brings the fixed tutorial chest (GlobalConfig::chests[3]).
    static constexpr int TUTORIAL_QUEST = 5;

    PlayerState* playerState = nullptr;
    IRandomSource* random = nullptr;
    Handle<GameObject> hook;
    int sessionCount = 0;
    float timer = FIRST_WAIT;

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    void Pull();
    const ChestTemplate& ChooseChest() const;
    void HangOnHook(const ChestTemplate& chest);
};

}  // namespace ruvi
