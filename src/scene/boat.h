#pragma once

#include "platform/core/component.h"
#include "state/state_observers.h"

namespace ruvi {

class IRandomSource;
class PlayerState;

// A boat of one boat level, carrying the catch animation. The current boat publishes itself in
// `instance`; on its first frame in a run the scene's boat is replaced by the saved level's
// boat, and again on every NewBoat upgrade.
class Boat : public Component, public IUpgradeObserver {
public:
    static constexpr float CATCH_TIME = 0.2f;
    // A replaced boat stays an upgrade observer this long after it was switched off.
    static constexpr float UNREGISTER_DELAY = 1;

    static Boat* instance;
    static bool isStarted;
    // Back to a fresh run: no boat, the saved level's boat not placed yet.
    static void ResetStatics();

    PlayerState* playerState = nullptr;
    IRandomSource* random = nullptr;
    float catchTimer = 0;
    bool skip = false;

    void Catch();
    void SpawnActual();
    void OnUpgrade(UpgradeType upgradeType) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    bool registered_ = false;
};

}  // namespace ruvi
