/*
 * Compares the chests and the fishnet with the previous frame and sends a notification on the
 * change to free or full, not on the state itself. Only a change seen while minimised is
 * announced.
 */
#include "services/desktop_notices.h"

#include <spdlog/spdlog.h>

#include <cassert>

#include "localization/localization.h"
#include "platform/core/scene.h"
#include "platform/services/desktop_notifier.h"
#include "state/player_state.h"

namespace ruvi {

bool DesktopNotices::FishnetFull() const {
    // Without the first test an empty net with a netMax of 0 would count as full, since 0 >= 0.
    return playerState->netMax > 0 && playerState->netValue >= playerState->netMax;
}

void DesktopNotices::Update(float /*dt*/) {
    assert(playerState && notifier && "the desktop notices need the state and the notifier");
    const bool minimised = GetScene().GetInput().IsMinimised();
    if (minimised && !minimised_) {
        chestSaid_ = fishnetSaid_ = false;
    }
    minimised_ = minimised;
    std::set<const PlayerChest*> waiting;
    bool becameFree = false;
    for (const auto& chest : playerState->playerChests) {
        if (chest->time > 0) {
            waiting.insert(chest.get());
        } else if (waiting_.count(chest.get()) != 0) {
            becameFree = true;
        }
    }
    waiting_ = std::move(waiting);
    const bool full = FishnetFull();
    const bool becameFull = full && !fishnetWasFull_;
    fishnetWasFull_ = full;
    // Left only after the memory is updated; otherwise a chest freed in the open window would be
    // announced on minimising.
    if (!minimised) return;
    if (becameFree && !chestSaid_) {
        chestSaid_ = true;
        Send("desktopChestFree");
    }
    if (becameFull && !fishnetSaid_) {
        fishnetSaid_ = true;
        Send("desktopFishnetFull");
    }
}

void DesktopNotices::Send(const std::string& textKey) {
    const DesktopNotice notice{title, Localization::GetString(textKey)};
    if (sending_.valid()) sending_.wait();
    // The task works on copies, so it never touches this component.
    sending_ = std::async(std::launch::async, [notifier = notifier, notice] {
        std::string error;
        if (!notifier->Notify(notice, error)) spdlog::info("desktop notice not shown: {}", error);
    });
}

void DesktopNotices::OnDestroy() {
    if (sending_.valid()) sending_.wait();
}

}  // namespace ruvi
