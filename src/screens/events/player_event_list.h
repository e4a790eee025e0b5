#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "state/observer_subscriptions.h"
#include "state/state_observers.h"

namespace ruvi {

class PlayerEventItem;
class PlayerState;
class RectTransform;

// The strip of event buttons on the main screen, mirroring PlayerState's event list: one copy of
// `eventPrefab` per event in `content`, in the order the events came, or with `byKind` in a
// fixed order of kinds (quest, fishnet, chests, daily, gold, the two bonuses) and within a kind
// by age, so restarts and claims never re-order it. While the pointer is down no button moves:
// a change waits for the lift, and a button that goes leaves its place empty until then. Each
// button's face is named after its event ("Quest", "Chest1", "Chest2", "Fishnet", …), so a
// script reaches it as PlayerEventItem/Quest. The strip wraps its buttons into rows and scrolls
// when there are more than it shows. Registers when created, before the saved state is
// restored, so every restored chest gets its button.
class PlayerEventList : public Component, public IEventObserver, public IQuestObserver {
public:
    static inline PlayerEventList* instance = nullptr;

    PlayerState* playerState = nullptr;
    std::string eventPrefab;
    Handle<RectTransform> content;
    std::vector<Handle<PlayerEventItem>> playerEvents;
    bool byKind = false;

    void OnEventAdded(const PlayerEventPtr& e) override;
    void OnEventUpdate(const PlayerEventPtr& e) override;
    void OnEventRemoved(const PlayerEventPtr& e) override;
    void OnEventCallback(const PlayerEventPtr& e) override;
    void OnQuestClaimed() override;
    // Marks or unmarks every button of that kind.
    void IndicateEvent(PlayerEventType eventType, bool active);
    // The live buttons, first added first.
    std::vector<PlayerEventItem*> Items() const;
    // The first button of that kind, or nullptr.
    PlayerEventItem* Find(PlayerEventType eventType) const;

protected:
    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    // Orders, names and lays out the buttons, or notes that it must once the pointer is lifted.
    void Arrange();
    void ArrangeNow();

    ObserverSubscriptions subs_;
    bool arrangePending_ = false;
    // Buttons whose events went while the pointer was down: invisible, holding their places.
    std::vector<Handle<PlayerEventItem>> leaving_;
};

}  // namespace ruvi
