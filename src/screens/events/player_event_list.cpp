/*
 * Keeps one strip button per player event and keeps the buttons in order. The state's observers
 * drive it: added events instantiate the template, removed ones take their button away, and both
 * end in Arrange. Rearranging waits while the pointer is held, so buttons do not shift under a
 * press; Update catches up after the lift. playerEvents holds the buttons in strip order, while
 * leaving_ holds removed ones that still keep their place until ArrangeNow frees them.
 */
#include "screens/events/player_event_list.h"

#include <algorithm>
#include <cassert>

#include "hud/native_icon.h"
#include "hud/shadow_text.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"
#include "screens/events/player_event_item.h"
#include "state/player_state.h"
#include "state/records/player_chest.h"

namespace ruvi {

namespace {

// The strip's order of kinds: the two that stay first, then the chests, then the kinds that
// come and go, so their coming and going moves nothing before them.
int KindRank(PlayerEventType type) {
    switch (type) {
        case PlayerEventType::QUEST:
            return 0;
        case PlayerEventType::FISHNET:
            return 1;
        case PlayerEventType::CHEST:
            return 2;
        case PlayerEventType::DAILY:
            return 3;
        case PlayerEventType::GOLD:
            return 4;
        case PlayerEventType::FISH_VALUE_BONUS:
            return 5;
        case PlayerEventType::CRIT_BONUS:
            return 6;
    }
    // The switch has no default, so a compiler can warn about a kind without a rank; a value
    // outside the list sorts last.
    return 7;
}

// Base name of a button's face; ArrangeNow adds a running number for chests, as in "Chest1".
const char* FaceName(PlayerEventType type) {
    switch (type) {
        case PlayerEventType::QUEST:
            return "Quest";
        case PlayerEventType::FISHNET:
            return "Fishnet";
        case PlayerEventType::CHEST:
            return "Chest";
        case PlayerEventType::DAILY:
            return "Daily";
        case PlayerEventType::GOLD:
            return "Gold";
        case PlayerEventType::FISH_VALUE_BONUS:
            return "FishValueBonus";
        case PlayerEventType::CRIT_BONUS:
            return "CritBonus";
    }
    return "Event";
}

// A chest's age is its place among the held chests (kept in the save in the order they came).
std::size_t ChestAge(const PlayerState& state, const PlayerEventPtr& e) {
    const auto chest = std::dynamic_pointer_cast<PlayerChest>(e->eventData);
    const auto& chests = state.playerChests;
    // A chest that is not among the held ones gets the list's size. With three held chests the
    // ages are 0, 1 and 2, and a chest already gone gets 3 and sorts behind them.
    return static_cast<std::size_t>(std::find(chests.begin(), chests.end(), chest) - chests.begin());
}

}  // namespace

void PlayerEventList::Awake() {
    assert(playerState && content && "the event strip needs the state and its content");
    // The first list to wake stays the shared instance; a later one does not replace it.
    if (instance == nullptr) instance = this;
    // Placeholders of the layout go, last first.
    const std::vector<GameObject*> placeholders = content->GetGameObject().Children();
    for (auto it = placeholders.rbegin(); it != placeholders.rend(); ++it) {
        (*it)->SetActive(false);
        GetScene().Destroy(**it);
    }
    subs_.Add(playerState->eventObservers, static_cast<IEventObserver*>(this));
    subs_.Add(playerState->questObservers, static_cast<IQuestObserver*>(this));
}

void PlayerEventList::OnDestroy() {
    subs_.Clear();
    // Cleared only by the list that owns it, so destroying a second list leaves the first
    // reachable.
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
    // Has to come before OnEventUpdate below, which finds the button by walking this list.
    playerEvents.emplace_back(item);
    if (e->eventType == PlayerEventType::FISH_VALUE_BONUS || e->eventType == PlayerEventType::CRIT_BONUS) {
        if (ShadowText* label = item->text.Get()) label->GetGameObject().SetActive(true);
        OnEventUpdate(e);
    }
    Arrange();
}

void PlayerEventList::OnEventUpdate(const PlayerEventPtr& e) {
    int mult = 0;
    if (e->eventType == PlayerEventType::FISH_VALUE_BONUS) {
        mult = playerState->bonusValueMult;
    } else if (e->eventType == PlayerEventType::CRIT_BONUS) {
        mult = playerState->bonusCritMult;
    } else {
        return;
    }
    for (PlayerEventItem* item : Items()) {
        // Compares the event pointer, not the kind, so just the button of this very event changes.
        if (item->playerEvent == e && item->text) item->text->SetText("x" + std::to_string(mult));
    }
}

void PlayerEventList::OnEventRemoved(const PlayerEventPtr& e) {
    auto found = std::find_if(playerEvents.begin(), playerEvents.end(),
                              [&](const Handle<PlayerEventItem>& item) { return item && item->playerEvent == e; });
    // An event without a button is ignored.
    if (found == playerEvents.end()) return;
    // The object and the item are taken out first, because erasing invalidates `found`.
    GameObject& object = (*found)->GetGameObject();
    PlayerEventItem* item = found->Get();
    playerEvents.erase(found);
    // Deactivating the button now would let the others close the gap and slide under the pointer
    // in the middle of a press.
    if (GetScene().GetInput().PointerHeld()) {
        // Out of sight and the pointer, in its place until the lift.
        auto* group = object.GetComponent<CanvasGroup>();
        if (group == nullptr) group = &object.AddComponent<CanvasGroup>();
        group->alpha = 0;
        group->blocksRaycasts = false;
        group->interactable = false;
        // The button has already left playerEvents, so lookups and marks no longer reach it; this
        // list is what lets ArrangeNow destroy it later.
        leaving_.emplace_back(item);
        Arrange();
        return;
    }
    // Out of the layout and the pointer now; freed at the end of the frame.
    object.SetActive(false);
    GetScene().Destroy(object);
    Arrange();
}

void PlayerEventList::Update(float /*dt*/) {
    // Picks up the work put off during a press. However many events came or went meanwhile, one
    // pass settles them.
    if (arrangePending_ && !GetScene().GetInput().PointerHeld()) ArrangeNow();
}

void PlayerEventList::Arrange() {
    // Set before the pointer check, so a held pointer leaves the request standing for Update.
    arrangePending_ = true;
    if (!GetScene().GetInput().PointerHeld()) ArrangeNow();
}

void PlayerEventList::ArrangeNow() {
    arrangePending_ = false;
    // Buttons hidden during a press go first, so that they no longer take a cell when the grid is
    // rebuilt below. The handle check skips those destroyed in the meantime.
    for (const Handle<PlayerEventItem>& gone : leaving_) {
        if (PlayerEventItem* item = gone.Get()) {
            item->GetGameObject().SetActive(false);
            GetScene().Destroy(item->GetGameObject());
        }
    }
    leaving_.clear();
    // Must run before the sort and the loop below, which dereference both the handle and its event
    // without checking.
    std::erase_if(playerEvents, [](const Handle<PlayerEventItem>& item) { return !item || !item->playerEvent; });
    if (byKind) {
        // Added order breaks the ties of the kinds with one button.
        std::stable_sort(playerEvents.begin(), playerEvents.end(),
                         [this](const Handle<PlayerEventItem>& a, const Handle<PlayerEventItem>& b) {
                             const PlayerEventPtr& ea = a->playerEvent;
                             const PlayerEventPtr& eb = b->playerEvent;
                             if (KindRank(ea->eventType) != KindRank(eb->eventType)) {
                                 return KindRank(ea->eventType) < KindRank(eb->eventType);
                             }
                             // Equal kinds compare as neither before the other, as the sort
                             // requires, and the stable sort then keeps their added order. Chests
                             // go by their place among the held chests instead.
                             if (ea->eventType != PlayerEventType::CHEST) return false;
                             return ChestAge(*playerState, ea) < ChestAge(*playerState, eb);
                         });
    }
    int chests = 0;
    int index = 0;
    for (const Handle<PlayerEventItem>& handle : playerEvents) {
        PlayerEventItem& item = *handle;
        // A quest and two chests get the indices 0, 1 and 2 and the names "Quest", "Chest1" and
        // "Chest2". Chest numbers are given afresh on each pass, so after the first chest goes the
        // second becomes "Chest1".
        item.GetGameObject().SetSiblingIndex(index++);
        const PlayerEventType type = item.playerEvent->eventType;
        std::string name = FaceName(type);
        if (type == PlayerEventType::CHEST) name += std::to_string(++chests);
        if (GameObject* face = item.face.Get()) face->SetName(name);
    }
    LayoutRebuilder::ForceRebuild(content->GetGameObject());
}

void PlayerEventList::OnEventCallback(const PlayerEventPtr& e) {
    // A dispatched event, such as a tap on its button, counts as seen and takes the mark off.
    IndicateEvent(e->eventType, false);
}

void PlayerEventList::OnQuestClaimed() {
    IndicateEvent(PlayerEventType::QUEST, true);
}

void PlayerEventList::IndicateEvent(PlayerEventType eventType, bool active) {
    // The mark goes by kind and not by event: with three chests in the strip, a call for CHEST
    // switches the mark on all three.
    for (PlayerEventItem* item : Items()) {
        if (item->playerEvent && item->playerEvent->eventType == eventType && item->indicator) {
            item->indicator->SetActive(active);
        }
    }
}

// Returns a snapshot of plain pointers without the destroyed buttons. Use it at once and do not
// store it, since the pointers, unlike the handles, do not notice a button being destroyed.
std::vector<PlayerEventItem*> PlayerEventList::Items() const {
    std::vector<PlayerEventItem*> live;
    for (const Handle<PlayerEventItem>& item : playerEvents) {
        if (PlayerEventItem* i = item.Get()) live.push_back(i);
    }
    return live;
}

// Gives the first match in strip order, or null when no button of that kind exists. With several
// chests and byKind set, that is the oldest one once the strip has been arranged.
PlayerEventItem* PlayerEventList::Find(PlayerEventType eventType) const {
    for (PlayerEventItem* item : Items()) {
        if (item->playerEvent && item->playerEvent->eventType == eventType) return item;
    }
    return nullptr;
}

}  // namespace ruvi
