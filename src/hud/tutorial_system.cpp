/*
 * Turns quest progress into tutorial steps. OnQuestSolved() and OnQuestClaimed() pick a flag by
 * the number of quests claimed, save it and call ShowTutorial(), while Start() schedules the
 * first-start check. The flag is set before the panel opens because the panel asks the player
 * state which step is current. ShowTutorial() calls itself again after a delay for as long as
 * another screen is open.
 */
#include "hud/tutorial_system.h"

#include <cassert>

#include "hud/tutorial1.h"
#include "platform/core/scene.h"
#include "platform/services/random_source.h"
#include "platform/ui/navigation_service.h"
#include "scene/scene_sound.h"
#include "services/ads_analytics_manager.h"
#include "state/player_state.h"

namespace ruvi {

void TutorialSystem::OnEnable() {
    assert(playerState && "the tutorial needs the player state");
    playerState->questObservers.Add(this);
}

void TutorialSystem::OnDisable() {
    // The player state outlives the scene, so without this it would go on notifying a destroyed
    // component.
    playerState->questObservers.Remove(this);
}

void TutorialSystem::Start() {
    GetScene().After(
        CHECK_DELAY, [this] { Check(); }, this);
}

void TutorialSystem::Check() {
    if (!playerState->BeginIntro()) return;
    ShowTutorial(Tutorial1::NAME);
}

void TutorialSystem::ShowTutorial(const std::string& id) {
    if (const auto* navigation = GetScene().FindService<NavigationService>();
        navigation != nullptr && navigation->AnyShownBesides(Tutorial1::CATEGORY, id)) {
        GetScene().After(
            WAIT_STEP, [this, id] { ShowTutorial(id); }, this);
        return;
    }
    PlaySceneSound(GetScene(), "text_bubble", 1, random != nullptr ? random->Range(1.0f, 1.1f) : 1.0f);
    Scene& scene = GetScene();
    // Captures the scene and a copy of `id` instead of `this`, so the call doesn't depend on this
    // component still existing.
    scene.Tweens().DelayedCall(0, [&scene, id] {
        auto* navigation = scene.FindService<NavigationService>();
        if (navigation == nullptr) return;
        // A step that comes while the panel still speaks starts over with its own first text.
        if (navigation->IsShown(Tutorial1::CATEGORY, id)) navigation->Hide(Tutorial1::CATEGORY, id);
        navigation->Show(Tutorial1::CATEGORY, id);
    });
    if (AdsAnalyticsManager::instance != nullptr) {
        AdsAnalyticsManager::instance->TutorialShown(playerState->GetTutorial().number);
    }
}

void TutorialSystem::OnQuestSolved() {
    TutorialState& t = playerState->tutorial;
    // The same count means different steps in the two handlers: at 2, solving a quest sets Boss
    // while claiming one sets Upgrade.
    switch (playerState->questsClaimed) {
        case 0:
            t.Fish = true;
            break;
        case 1:
            t.Chest = true;
            break;
        case 2:
            t.Boss = true;
            break;
        default:
            return;
    }
    playerState->SaveTutorial();
    ShowTutorial(Tutorial1::NAME);
}

void TutorialSystem::OnQuestClaimed() {
    TutorialState& t = playerState->tutorial;
    switch (playerState->questsClaimed) {
        case 2:
            t.Upgrade = true;
            break;
        case 4:
            t.Team = true;
            break;
        case 6:
            t.Items = true;
            break;
        case 7:
            t.Task = true;
            break;
        default:
            // Other counts have no step, so nothing is saved and no panel opens.
            return;
    }
    playerState->SaveTutorial();
    ShowTutorial(Tutorial1::NAME);
}

}  // namespace ruvi
