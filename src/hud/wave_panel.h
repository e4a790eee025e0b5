#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/tween.h"
#include "state/state_observers.h"

namespace ruvi {

class Image;
class PlayerState;
class Text;
class WaveItem;

// Where the player is within the level: a row of wave badges (previous, current, next and a
// spare waiting on the right) that slides left as waves are completed, the goal counter, and in a
// boss wave the boss countdown with its bar, or, once the time is out, the boss-gone notice and
// the restart button. Its per-frame step is what counts the boss time down.
class WavePanel : public Component, public IWaveObserver, public IStateObserver {
public:
    static constexpr float SLOT_STEP = 150;
    static constexpr float SIDE_SCALE = 0.7f;
    static constexpr float SLIDE_TIME = 0.6f;
    static constexpr float SPARE_FADE_IN = 0.3f;
    static constexpr float SETTLE_DELAY = 0.3f;

    PlayerState* playerState = nullptr;
    // Slot order: previous, current, next, spare. Reordered as the row slides.
    std::array<Handle<WaveItem>, 4> waves;
    Handle<Text> goal;
    Handle<GameObject> bossWave;
    Handle<GameObject> bossProgress;
    Handle<Image> bossProgressFill1;
    Handle<Image> bossProgressFill2;
    Handle<GameObject> bossTimer;
    Handle<Text> bossProgressTimerLabel;
    Handle<GameObject> bossGone;
    Handle<GameObject> bossRestart;
    bool isBoss = false;

    void Init(int waveNumber);
    void MoveOn();
    void UpdateBossWave();
    // The restart button: the full boss time again, and a new boss at the spawner's next step.
    void RestartBossWave();

    void OnStateInit() override;
    void OnLevelStart() override;
    void OnNextLevel() override;
    void OnGoalProgress() override;
    void OnNextWave() override;
    void OnLevelComplete() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update(float dt) override;

private:
    int WaveCount() const;
    // The goal fish's wave icon of wave `index` of the current level; empty when out of range.
    std::string WaveIcon(int index) const;

    // The running slide, landed at once when the next wave comes before it ends.
    std::vector<Tween> slide_;
    Sequence settle_;
};

}  // namespace ruvi
