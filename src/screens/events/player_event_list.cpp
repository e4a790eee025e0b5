/*
 * Keeps the event buttons in step with the player's events. Calls from the state drive it: an
 * added event gets a copy of the template, an update rewrites its multiplier and a removal takes
 * the button out. A tap clears the attention mark, while a claimed quest or a caller going through
 * `instance` sets it. The list holds handles, so both Items and the search on removal pass over
 * buttons that are already gone.
 */
#include "screens/events/player_event_list.h"

#include <algorithm>
#include <cassert>

#include "hud/native_icon.h"
#include "hud/shadow_text.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"
#include "screens/events/player_event_item.h"
#include "state/player_state.h"

namespace ruvi {

void PlayerEventList::Awake() {
    assert(playerState && content && "the event strip needs the state and its content");
    // The first list to wake stays the shared one; a second does not replace it, and OnDestroy
    // clears the pointer only for the list that owns it.
    if (instance == nullptr) instance = this;
    // Placeholders of the layout go, last first.
    const std::vector<GameObject*> placeholders = content->GetGameObject().Children();
    // The loop walks a copy of the child list, so changes to the real one cannot upset the
    // iteration.
    for (auto it = placeholders.rbegin(); it != placeholders.rend(); ++it) {
        (*it)->SetActive(false);
        GetScene().Destroy(**it);
    }
    subs_.Add(playerState->eventObservers, static_cast<IEventObserver*>(this));
    subs_.Add(playerState->questObservers, static_cast<IQuestObserver*>(this));
}

void PlayerEventList::OnDestroy() {
    subs_.Clear();
    if (instance == this) instance = nullptr;
}

void PlayerEventList::OnEventAdded(const PlayerEventPtr& e) {
    GameObject* copy = GetScene().Instantiate(eventPrefab, &content->GetGameObject());
    assert(copy && "the event button template is registered");
    auto* item = copy->GetComponent<PlayerEventItem>();
    assert(item && "the event button template carries a PlayerEventItem");
    item->playerState = playerState;
    item->playerEvent = e;
    if (Image* image = item->image.Get()) ShowNativeIcon(*image, e->icon, PlayerEventItem::ICON_BOX);
    // Has to come before the OnEventUpdate call below, which finds the new button through this
    // list.
    playerEvents.emplace_back(item);
    if (e->eventType == PlayerEventType::FISH_VALUE_BONUS || e->eventType == PlayerEventType::CRIT_BONUS) {
        if (ShadowText* label = item->text.Get()) label->GetGameObject().SetActive(true);
        OnEventUpdate(e);
    }
    LayoutRebuilder::ForceRebuild(content->GetGameObject());
}

void PlayerEventList::OnEventUpdate(const PlayerEventPtr& e) {
    int mult = 0;
    if (e->eventType == PlayerEventType::FISH_VALUE_BONUS) {
        mult = playerState->bonusValueMult;
    } else if (e->eventType == PlayerEventType::CRIT_BONUS) {
        mult = playerState->bonusCritMult;
    } else {
        // Other kinds show no multiplier, so their updates leave the buttons alone.
        return;
    }
    for (PlayerEventItem* item : Items()) {
        // Matches the event object itself, not its kind, so only the button made for this event
        // changes. A multiplier of 3 reads "x3".
        if (item->playerEvent == e && item->text) item->text->SetText("x" + std::to_string(mult));
    }
}

void PlayerEventList::OnEventRemoved(const PlayerEventPtr& e) {
    auto found = std::find_if(playerEvents.begin(), playerEvents.end(),
                              [&](const Handle<PlayerEventItem>& item) { return item && item->playerEvent == e; });
    if (found == playerEvents.end()) return;
    // Taken before the erase, which destroys the handle that `found` points to.
    GameObject& object = (*found)->GetGameObject();
    playerEvents.erase(found);
    // Out of the layout and the pointer now; freed at the end of the frame.
    object.SetActive(false);
    GetScene().Destroy(object);
    LayoutRebuilder::ForceRebuild(content->GetGameObject());
}

void PlayerEventList::OnEventCallback(const PlayerEventPtr& e) {
    // The mark goes by kind, so tapping one button clears it on every button of the same kind.
    IndicateEvent(e->eventType, false);
}

void PlayerEventList::OnQuestClaimed() {
    IndicateEvent(PlayerEventType::QUEST, true);
}

void PlayerEventList::IndicateEvent(PlayerEventType eventType, bool active) {
    for (PlayerEventItem* item : Items()) {
        if (item->playerEvent && item->playerEvent->eventType == eventType && item->indicator) {
            item->indicator->SetActive(active);
        }
    }
}

std::vector<PlayerEventItem*> PlayerEventList::Items() const {
    std::vector<PlayerEventItem*> live;
    for (const Handle<PlayerEventItem>& item : playerEvents) {
        // The result holds plain pointers for use at once; keeping them past the destruction of a
        // button would leave them dangling, which the handles avoid.
        if (PlayerEventItem* i = item.Get()) live.push_back(i);
    }
    return live;
}

PlayerEventItem* PlayerEventList::Find(PlayerEventType eventType) const {
    for (PlayerEventItem* item : Items()) {
        if (item->playerEvent && item->playerEvent->eventType == eventType) return item;
    }
    return nullptr;
}

}  // namespace ruvi
