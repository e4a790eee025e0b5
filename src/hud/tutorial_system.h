#pragma once

#include <string>

#include "platform/core/component.h"
#include "state/state_observers.h"

namespace ruvi {

class IRandomSource;
class PlayerState;

// Decides when the tutorial panel opens: once at the very first start, and when the early quests
// are solved or claimed. It records each step in the tutorial flags (saved) before the panel
// opens, so each step is shown once per player and the panel picks the step's texts.
class TutorialSystem : public Component, public IQuestObserver {
public:
    static constexpr float CHECK_DELAY = 0.5f;
    // How often a step that waits for the player's screens to close looks again.
    static constexpr float WAIT_STEP = 0.25f;

    PlayerState* playerState = nullptr;
    // Draws the bubble sound's pitch; none: pitch 1.
    IRandomSource* random = nullptr;

    // The first-start check.
    void Check();
    // Opens the panel `id` and reports the step to analytics; while a screen is open (one the
    // player opened) it waits for the screens to close, so it never covers them.
    void ShowTutorial(const std::string& id);

    void OnQuestSolved() override;
    void OnQuestClaimed() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};

}  // namespace ruvi
