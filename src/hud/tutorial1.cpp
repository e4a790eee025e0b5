/*
 * Walks the player through the texts of the current tutorial step. Next() shows the text at
 * `currentShow` and advances the index; past the last text it resets its counters, hides the panel
 * and lets Close() choose what follows from the step's number. OnEnable() and Tap() both lead to
 * Next(), except that a tap during a reveal just completes it.
 */
#include "hud/tutorial1.h"

#include <cassert>

#include "hud/type_writer.h"
#include "localization/ui/auto_localizator.h"
#include "platform/core/scene.h"
#include "platform/ui/navigation_service.h"
#include "screens/progress/member_upgrade_menu.h"
#include "state/player_state.h"

namespace ruvi {

void Tutorial1::OnEnable() {
    Next();
}

void Tutorial1::Tap() {
    TypeWriter* writer = text.Get();
    if (writer != nullptr && writer->IsRevealing()) {
        writer->Complete();
        return;
    }
    Next();
}

void Tutorial1::Next() {
    assert(playerState && "the tutorial panel needs the player state");
    const TutorlConfig& t = playerState->GetTutorial();
    if (t.number != showing_) {
        showing_ = t.number;
        currentShow = 0;
    }
    // `currentShow` is still the index of the text about to be shown: in step 7, indices 0 and 1
    // keep the portrait hidden and index 2 brings it up.
    if (GameObject* wolf = wolfAvatar.Get()) wolf->SetActive(t.number == 7 && currentShow > 1);
    if (currentShow < static_cast<int>(t.texts.size())) {
        if (TypeWriter* writer = text.Get()) {
            GameObject& label = writer->GetGameObject();
            // The object's name serves as the localization key, so it must change before
            // Localize(); Fade() comes last because it reveals the text the widget holds by then.
            label.SetName(t.texts[static_cast<size_t>(currentShow)]);
            if (auto* localizator = label.GetComponent<AutoLocalizator>()) localizator->Localize();
            writer->Fade();
        }
        ++currentShow;
        return;
    }
    currentShow = 0;
    showing_ = 0;
    if (auto* navigation = GetScene().FindService<NavigationService>()) navigation->Hide(CATEGORY, NAME);
    Close(t.number);
}

void Tutorial1::Close(int number) {
    switch (number) {
        case 2:
            GetScene().After(
                REWARD_DELAY, [this] { DispatchFirst(PlayerEventType::QUEST); }, this);
            break;
        case 3:
            DispatchFirst(PlayerEventType::CHEST);
            break;
        case 5:
            DispatchFirst(PlayerEventType::QUEST);
            break;
        case 7: {
            const auto& members = playerState->globalConfig->members;
            // Index 1 is the second member, so a shorter list ends the step without a screen.
            if (MemberUpgradeMenu::instance != nullptr && members.size() > 1) {
                MemberUpgradeMenu::instance->Show(members[1]);
            }
            break;
        }
        default:
            break;
    }
}

void Tutorial1::DispatchFirst(PlayerEventType type) {
    // A screen opened since the guide spoke stays uncovered: the event waits in the strip.
    if (const auto* navigation = GetScene().FindService<NavigationService>();
        navigation != nullptr && navigation->AnyShownBesides(CATEGORY, NAME)) {
        return;
    }
    for (const PlayerEventPtr& e : playerState->playerEvents) {
        if (e->eventType == type) {
            playerState->DispatchEvent(e);
            return;
        }
    }
}

}  // namespace ruvi
