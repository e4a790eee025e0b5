#pragma once

#include <future>
#include <set>
#include <string>

#include "platform/core/component.h"

namespace ruvi {

class IDesktopNotifier;
class PlayerState;
struct PlayerChest;

// While the game runs minimised, tells the player on the desktop when something waits for them:
// a chest that becomes free to open, and the fishnet once it is full. One notification for each
// while the window stays minimised; after the player has been back, they may come again. The
// notification is sent off the game's thread (a notification server may be slow to answer).
class DesktopNotices : public Component {
public:
    // Not owned; set before the first frame.
    PlayerState* playerState = nullptr;
    IDesktopNotifier* notifier = nullptr;
    std::string title = "Ruvi Re Zure";

protected:
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void Send(const std::string& textKey);
    bool FishnetFull() const;

    bool minimised_ = false;
    bool chestSaid_ = false;
    bool fishnetSaid_ = false;
    bool fishnetWasFull_ = false;
    std::set<const PlayerChest*> waiting_;  // chests not free yet when last looked at
    std::future<void> sending_;
};

}  // namespace ruvi
