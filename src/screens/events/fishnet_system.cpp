/*
 * Feeds elapsed time into the fishnet and adds its event once the net has income. Frame time and
 * time boosts both go through RewardTime, which marks the strip button when FillFishnet reports
 * true. The delayed check after start, a net-income upgrade and a slot item all lead to
 * CreateEvent, where eventVisible keeps the event from being added twice.
 */
#include "screens/events/fishnet_system.h"

#include <algorithm>
#include <cassert>
#include <memory>

#include "hud/idle_clock.h"
#include "platform/core/scene.h"
#include "screens/events/player_event_list.h"
#include "state/player_state.h"

namespace ruvi {

void FishnetSystem::Awake() {
    assert(playerState != nullptr);
    subs_.Add(playerState->upgradeObservers, static_cast<IUpgradeObserver*>(this));
    subs_.Add(playerState->slotObservers, static_cast<ISlotObserver*>(this));
    subs_.Add(playerState->timeObservers, static_cast<ITimeObserver*>(this));
}

void FishnetSystem::Start() {
    // The state is restored in the HUD's first frame: a player who already owns the net gets the
    // button shortly after start.
    Handle<FishnetSystem> self(this);
    // The handle covers the case that this system is destroyed before the delay runs out.
    GetScene().After(EVENT_DELAY, [self] {
        if (FishnetSystem* system = self.Get()) system->CreateEvent();
    });
}

void FishnetSystem::Update(float dt) {
    RewardTime(IdleClockSeconds(GetScene(), dt));
}

void FishnetSystem::RewardTime(float time) {
    if (playerState->FillFishnet(time) && PlayerEventList::instance != nullptr) {
        PlayerEventList::instance->IndicateEvent(PlayerEventType::FISHNET, true);
    }
}

void FishnetSystem::CreateEvent() {
    // Without income the flag stays false, so a later upgrade or slot change can try again.
    if (eventVisible || !(playerState->netIncome > 0)) return;
    auto e = std::make_shared<PlayerEvent>();
    e->eventType = PlayerEventType::FISHNET;
    e->icon = playerState->globalConfig->FishnetEventIcon;
    eventVisible = true;
    playerState->AddEvent(e);
}

void FishnetSystem::OnUpgrade(UpgradeType upgradeType) {
    if (upgradeType == UpgradeType::NetIncome && !eventVisible) CreateEvent();
}

void FishnetSystem::OnSlot(int index) {
    if (eventVisible || index < 0 || index >= PlayerState::SLOT_COUNT) return;
    const ItemConfig* item = playerState->itemSlots[static_cast<size_t>(index)];
    // An emptied slot is ignored; an event already added is not withdrawn here.
    if (item == nullptr) return;
    if (std::any_of(item->upgrades.begin(), item->upgrades.end(),
                    [](const UpgradeData& row) { return row.upgradeType == UpgradeType::NetIncome; })) {
        CreateEvent();
    }
}

}  // namespace ruvi
