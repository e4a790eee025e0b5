#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "state/observer_subscriptions.h"
#include "state/state_observers.h"

namespace ruvi {

class Button;
class GameObject;
class Image;
class NavigationService;
class PlayerState;
class ShadowText;
struct PlayerChest;
struct ScreenContext;

// The chest detail screen ("Chest" + N): how many items the chest may hold, the time until it
// opens for free and what opening it now costs in pearls, falling to nothing as the time runs
// out. One screen per opening-screen number N serves the item chests of that number; the screen
// with `servesLostChests` also shows chests whose kind has left the game, which can only be
// removed.
class ChestMenu : public Component, public IEventObserver {
public:
    PlayerState* playerState = nullptr;
    NavigationService* navigation = nullptr;
    int elementName = 1;
    bool servesLostChests = false;
    Handle<ShadowText> title;
    Handle<ShadowText> freeOpenText;
    Handle<ShadowText> openButtonText;
    Handle<ShadowText> openPriceText;
    Handle<GameObject> priceIcon;   // the pearl after the price
    Handle<ShadowText> priceClose;  // the ")" after the pearl
    Handle<Image> titleIcon;
    Handle<Image> chestIcon;
    Handle<Button> openButton;
    // The chest on display, shared by every detail screen; none once it has been opened.
    static std::shared_ptr<PlayerChest> playerChest;

    static std::string ElementName(int number) { return "Chest" + std::to_string(number); }
    static std::string OpenElementName(int number) { return "Open Chest " + std::to_string(number); }

    void Attach(PlayerState& state, NavigationService& navigationService);
    void OnEventCallback(const PlayerEventPtr& e) override;
    void Show();
    void UpdateTime();
    // Pays the cost, then hands the chest's items over and plays the opening; a chest no longer
    // held (opened already) is not opened again.
    void Open();

protected:
    void Update(float dt) override;
    void OnDestroy() override;

private:
    bool Serves(const PlayerChest& chest) const;
    bool Held() const;
    void Remove();

    ObserverSubscriptions subs_;
};

ChestMenu& BuildChestMenu(const ScreenContext& context, int number, bool servesLostChests);

}  // namespace ruvi
