#pragma once

#include <array>

#include "localization/localization_observer.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/vec.h"
#include "state/observer_subscriptions.h"
#include "state/state_observers.h"

namespace ruvi {

class GameObject;
class MapBillboard;
class MapItem;
class PlayerState;
class PopupFrame;
class ShadowText;
class SoundService;
struct GlobalConfig;
struct ScreenContext;

// The map screen ("Map" in "Fisher"): the picture of the current map with one point per level,
// the ship beside the current point, and a strip of map buttons (the current map and the next
// two). Once the level is complete the next point, or the next map's button, glows and travels
// on: the ship hops to the new point, or the strip slides and the next map fades in, and the
// screen closes. From the first travel tap until that move has ended nothing else travels, so a
// double tap moves one level. Points are matched against the level within the content, so the
// map stays right when the levels repeat. Below the map: the experience going home would collect
// (its button opens the home screen) and the income bonus banked so far.
class MapMenu : public Component, public IWaveObserver, public ILocalizationObserver {
public:
    static constexpr const char* NAME = "Map";
    static constexpr int MAP_BUTTONS = 6;
    static constexpr float SHIP_OFFSET = 110;
    static constexpr float HOP_STEP = 0.2f;
    static constexpr float SLIDE_TIME = 0.6f;
    static constexpr float BUTTON_STEP = 150;

    // The one screen, set when it is built.
    static MapMenu* instance;

    ~MapMenu() override;

    PlayerState* playerState = nullptr;
    const GlobalConfig* globalConfig = nullptr;
    SoundService* sound = nullptr;
    Handle<PopupFrame> frame;
    Handle<GameObject> mapRoot;
    std::array<Handle<GameObject>, MAP_BUTTONS> mapButtons;
    Handle<MapItem> activeMap;
    Handle<GameObject> glowButton;
    Handle<GameObject> shipButton;
    Handle<MapBillboard> billboard;
    Handle<ShadowText> nextRestartExpText;
    Handle<ShadowText> currentExpText;
    Handle<ShadowText> currentReputationText;
    Handle<ShadowText> currentIncomeBonusText;
    Handle<ShadowText> cycleText;  // which pass through the levels the run is on
    bool isFirstRun = true;

    void Init();
    void UpdateExp();
    void UpdateMap();
    void UpdateMapImage(int mapNumber);
    void MoveOn();
    // A tap on the glowing point or the next map's button.
    void Travel();
    // A hop or a slide is playing.
    bool IsMoving() const { return moving_; }
    // The level of the content the player stands on (levels repeat past the last one).
    int ContentLevel() const;

    void OnNextLevel() override;
    void OnLevelComplete() override;
    void Localize() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PlaceShip(Vec2 target);
    void SetButtonLabel(GameObject& button, int mapNumber);
    void EndMove();

    bool moving_ = false;
    ObserverSubscriptions subs_;
};

MapMenu& BuildMapMenu(const ScreenContext& context);

}  // namespace ruvi
