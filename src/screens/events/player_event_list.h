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
// `eventPrefab` per event in `content`, in the order the events came. The strip wraps its
// buttons into rows and scrolls when there are more than it shows. Registers when created, before
// the saved state is restored, so every restored chest gets its button.
class PlayerEventList : public Component, public IEventObserver, public IQuestObserver {
public:
    static inline PlayerEventList* instance = nullptr;

    PlayerState* playerState = nullptr;
    std::string eventPrefab;
    Handle<RectTransform> content;
    std::vector<Handle<PlayerEventItem>> playerEvents;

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
    void OnDestroy() override;

private:
    ObserverSubscriptions subs_;
};

}  // namespace ruvi
