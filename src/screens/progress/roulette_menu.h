#pragma once

#include <array>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "state/records/game_enums.h"

namespace ruvi {

class ClaimButtons;
class GameObject;
class IRandomSource;
class PlayerState;
class ShadowText;
class SoundService;
struct ScreenContext;

// The lucky wheel (the page "Wheel" of the quick-access bar, category "Ankor"): two wheels turn opposite ways for
// random times; where the outer one stops gives the kind of prize, the inner one its multiplier. A spin is free while
// free spins last, after a video otherwise, and adds 4 pearls to the jackpot. The wheels slow down to their stop; a
// spin cut short (the screen closed, the game quit) is settled at once with the prize of its final angles, so a spin is
// never spent without its prize.
class RouletteMenu : public Component {
public:
    static constexpr int SECTORS = 8;
    static constexpr float DEGREES_PER_SECOND = 100;
    static constexpr std::array<RouletteReward, SECTORS> rewards{
        RouletteReward::FISH, RouletteReward::CRIT,    RouletteReward::FISH, RouletteReward::MONEY,
        RouletteReward::SPIN, RouletteReward::JACKPOT, RouletteReward::FISH, RouletteReward::PEARL};
    static constexpr std::array<int, SECTORS> rewardMult{2, 1, 2, 1, 3, 1, 4, 1};

    PlayerState* playerState = nullptr;
    SoundService* sound = nullptr;
    IRandomSource* random = nullptr;
    Handle<GameObject> wheelInner;
    Handle<GameObject> wheelOuter;
    std::vector<Handle<GameObject>> rewards1;
    std::vector<Handle<GameObject>> rewards2;
    Handle<ClaimButtons> spinButtons;  // the free spin (plain claim) and the spin after a video
    Handle<ShadowText> jackpotText;
    std::vector<Handle<GameObject>> Pearls;
    Handle<GameObject> JackPotPearl;
    Handle<GameObject> PearlsSector;

    bool isSpeen = false;
    float speenTime1 = 0;
    float speenTime2 = 0;
    float ang1 = 0;
    float ang2 = 0;

    // The sector under the pointer for an accumulated angle, any angle brought into 0..359 first.
    static int SectorOf(float angle);

    void Spin();
    void DoSpin();
    void UpdateSpinButton();
    void UpdateJackpot();
    // Stops both wheels where they are bound to stop and pays the prize; nothing when idle.
    void Settle();

protected:
    void OnEnable() override;
    void Update(float dt) override;
    void OnDisable() override;

private:
    void StopOuter(bool shown);
    void StopInner(bool shown);
    void DoReward(bool shown);
    void Highlight(GameObject* sector);
    void FlyPearls();
    void Turn(GameObject* wheel, float angle);

    // The spin under way: the angles it started from and the full turning times.
    float start1_ = 0;
    float start2_ = 0;
    float total1_ = 0;
    float total2_ = 0;
};

// Builds the wheel into `page`, the quick-access bar's "Wheel" page.
RouletteMenu& BuildRouletteMenu(const ScreenContext& context, GameObject& page);

}  // namespace ruvi
