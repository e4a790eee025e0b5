// Held chests, the player-event strip and the quest chain.
#include <algorithm>
#include <cassert>

#include "state/player_state.h"
#include "state/records/weighted_draw.h"

namespace ruvi {

namespace {

// Erases the first element that is `value` itself; true when there was one.
template <typename T>
bool EraseFirst(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& value) {
    auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

}  // namespace

int PlayerState::GetChestCount() const { return static_cast<int>(playerChests.size()); }

int PlayerState::GetChestCount(ChestType chestType) const {
    return static_cast<int>(std::count_if(playerChests.begin(), playerChests.end(), [&](const PlayerChestPtr& c) {
        return c->chestConfig != nullptr && c->chestConfig->type == chestType;
    }));
}

const ChestTemplate& PlayerState::GetRandomChest() const {
    assert(!globalConfig->chests.empty());
    const int index = WeightedDraw(
        globalConfig->chests, [](const ChestTemplate& c) { return c.chestConfig.weight; },
        *services.random);
    return globalConfig->chests[static_cast<size_t>(index)];
}

void PlayerState::AddChest(const PlayerChestPtr& chest, bool IsCatch) {
    playerChests.push_back(chest);
    auto event = std::make_shared<PlayerEvent>();
    event->eventType = PlayerEventType::CHEST;
    // A chest restored from a kind that no longer exists still gets its button, without an icon.
    if (chest->chestConfig != nullptr) event->icon = chest->chestConfig->eventIcon;
    event->eventData = chest;
    AddEvent(event);
    if (IsCatch) chestObservers.Notify([](IChestObserver& o) { o.OnChestCatch(); });
}

void PlayerState::RemoveChest(const PlayerChestPtr& chest) {
    const PlayerChestPtr held = chest;  // the caller may pass an element of playerChests
    EraseFirst(playerChests, held);
    SaveChests();
    auto event = std::find_if(playerEvents.begin(), playerEvents.end(),
                              [&](const PlayerEventPtr& e) { return e->eventData == held; });
    if (event != playerEvents.end()) RemoveEvent(*event);
}

void PlayerState::ClaimChest(const PlayerChestPtr& chest) {
    activeChest = chest;
    const CommitScope commit = SaveTogether();  // the items and the chest's removal, or neither
    for (int index : activeChest->items) AddItem(index);
    RemoveChest(activeChest);
}

void PlayerState::AddEvent(const PlayerEventPtr& e) {
    if (e->eventType == PlayerEventType::FISH_VALUE_BONUS ||
        e->eventType == PlayerEventType::CRIT_BONUS) {
        auto listed = std::find_if(playerEvents.begin(), playerEvents.end(),
                                   [&](const PlayerEventPtr& p) { return p->eventType == e->eventType; });
        if (listed != playerEvents.end()) {
            const PlayerEventPtr existing = *listed;
            eventObservers.Notify([&](IEventObserver& o) { o.OnEventUpdate(existing); });
            return;
        }
    }
    playerEvents.push_back(e);
    const PlayerEventPtr added = e;
    eventObservers.Notify([&](IEventObserver& o) { o.OnEventAdded(added); });
}

void PlayerState::RemoveEvent(const PlayerEventPtr& e) {
    const PlayerEventPtr removed = e;  // the caller may pass an element of playerEvents
    EraseFirst(playerEvents, removed);
    eventObservers.Notify([&](IEventObserver& o) { o.OnEventRemoved(removed); });
}

void PlayerState::RemoveEvent(PlayerEventType playerEventType) {
    auto found = std::find_if(playerEvents.begin(), playerEvents.end(),
                              [&](const PlayerEventPtr& e) { return e->eventType == playerEventType; });
    if (found != playerEvents.end()) RemoveEvent(*found);
}

void PlayerState::DispatchEvent(const PlayerEventPtr& e) {
    const PlayerEventPtr tapped = e;
    eventObservers.Notify([&](IEventObserver& o) { o.OnEventCallback(tapped); });
}

const QuestConfig* PlayerState::GetQuest() const {
    const auto& quests = globalConfig->quests;
    return questsSolved >= 0 && questsSolved < static_cast<int>(quests.size())
               ? &quests[static_cast<size_t>(questsSolved)]
               : nullptr;
}

const QuestConfig* PlayerState::GetClaimingQuest() const {
    const auto& quests = globalConfig->quests;
    return questsClaimed >= 0 && questsClaimed < static_cast<int>(quests.size())
               ? &quests[static_cast<size_t>(questsClaimed)]
               : nullptr;
}

void PlayerState::AddQuestProgress(double value) {
    questProgress += value;
    questObservers.Notify([](IQuestObserver& o) { o.OnQuestProgress(); });
    const QuestConfig* quest = GetQuest();
    if (quest != nullptr && questProgress >= quest->value) {
        questProgress = 0;  // progress beyond the goal is dropped
        ++questsSolved;
        questObservers.Notify([](IQuestObserver& o) { o.OnQuestSolved(); });
    }
    SaveQuests();
}

void PlayerState::ClaimQuest(int bonus) {
    // Only a solved quest pays: a claim from a screen opened too early must not hand out pearls
    // nor run the claims ahead of the solved quests.
    const QuestConfig* quest = GetClaimingQuest();
    if (quest == nullptr || questsClaimed >= questsSolved) return;
    const CommitScope commit = SaveTogether();
    RewardPearlResource(bonus + quest->reward);
    ++questsClaimed;
    SaveQuests();
    questObservers.Notify([](IQuestObserver& o) { o.OnQuestClaimed(); });
}

void PlayerState::SkipQuest() {
    // Skipping a quest that waits for its claim would throw its reward away and solve the next
    // quest without play.
    const QuestConfig* quest = GetClaimingQuest();
    if (quest == nullptr || !quest->canSkip || questsClaimed != questsSolved) return;
    ++questsClaimed;
    ++questsSolved;
    SaveQuests();
    questObservers.Notify([](IQuestObserver& o) { o.OnQuestClaimed(); });
}

}  // namespace ruvi
