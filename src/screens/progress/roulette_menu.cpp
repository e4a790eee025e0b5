/*
 * Runs a spin of two wheels from the button press to the payout. Spin or DoSpin draws the turning
 * times and records the starting angles; Update then eases both wheels along until StopOuter and
 * StopInner fix the final angles. The inner wheel's stop ends the spin and calls DoReward, so the
 * outer angle has to be final by then. Settle takes the same path without sound or effects when
 * the component is disabled.
 */
#include "screens/progress/roulette_menu.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "hud/hud_widgets.h"
#include "hud/shadow_text.h"
#include "platform/audio/sound_service.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/tween_manager.h"
#include "platform/services/random_source.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "scene/effect_spawner.h"
#include "screens/common/claim_buttons.h"
#include "state/player_state.h"

namespace ruvi {

namespace {

constexpr float HIGHLIGHT_SCALE = 1.5f;
constexpr float HIGHLIGHT_TIME = 0.4f;
constexpr float PEARL_FLIGHT = 0.4f;
constexpr float PEARL_DELAY_MAX = 0.8f;

// Slows to a stop: the full turn is reached exactly at the end, at speed 0.
float EaseOut(float progress) {
    const float p = std::clamp(progress, 0.0f, 1.0f);
    // Halfway through the time this gives 0.75. The slope at the start is 2, so a wheel sets off
    // at 200 degrees per second and averages 100.
    return 1 - (1 - p) * (1 - p);
}

}  // namespace

int RouletteMenu::SectorOf(float angle) {
    // The remainder keeps the sign of the angle, hence the correction below: -100 becomes 260, and
    // 8 * 260 / 360 gives sector 5. The result stays within 0..7, so it can index the sector
    // arrays.
    int whole = static_cast<int>(angle) % 360;
    if (whole < 0) whole += 360;
    return SECTORS * whole / 360;
}

void RouletteMenu::OnEnable() {
    UpdateSpinButton();
    UpdateJackpot();
}

void RouletteMenu::UpdateSpinButton() {
    const bool free = playerState->freeSpins > 0;
    spinButtons->claim->GetGameObject().SetActive(free);
    spinButtons->video->GetGameObject().SetActive(!free);
}

void RouletteMenu::UpdateJackpot() {
    jackpotText->SetText("x" + std::to_string(playerState->jackpot));
}

void RouletteMenu::Spin() {
    // Tested before UseFreeSpin, so a press while the wheels turn does not use up a free spin.
    if (isSpeen) return;
    if (playerState->UseFreeSpin()) DoSpin();
}

// The video's reward enters here directly and so uses no free spin.
void RouletteMenu::DoSpin() {
    if (isSpeen) return;
    sound->Play("roulette_start", 1, 1);
    isSpeen = true;
    // The two ranges meet at 4 seconds at most, so the outer wheel does not outlast the inner one,
    // whose stop pays the prize.
    speenTime1 = random->Range(4.0f, 6.0f);
    speenTime2 = random->Range(2.0f, 4.0f);
    start1_ = ang1;
    start2_ = ang2;
    // The countdowns run to zero, while these totals stay and fix the final angles from the start
    // of the spin.
    total1_ = speenTime1;
    total2_ = speenTime2;
    spinButtons->SetInteractable(false);
    playerState->Spin();
}

void RouletteMenu::Turn(GameObject* wheel, float angle) {
    if (wheel != nullptr) wheel->GetTransform().SetLocalRotation(std::fmod(angle, 360.0f));
}

void RouletteMenu::Update(float dt) {
    if (!isSpeen) return;
    // The outer wheel is read first: a reward in the same frame finds both angles in range.
    if (speenTime2 > 0) {
        speenTime2 -= dt;
        if (speenTime2 <= 0) {
            StopOuter(true);
        } else {
            // With 3 seconds in total and 1.5 left, the eased part is 0.75, so the wheel stands
            // 225 of its 300 degrees from the start.
            ang2 = start2_ - DEGREES_PER_SECOND * total2_ * EaseOut(1 - speenTime2 / total2_);
            Turn(wheelOuter.Get(), ang2);
        }
    }
    if (speenTime1 > 0) {
        speenTime1 -= dt;
        if (speenTime1 <= 0) {
            StopInner(true);
        } else {
            ang1 = start1_ + DEGREES_PER_SECOND * total1_ * EaseOut(1 - speenTime1 / total1_);
            Turn(wheelInner.Get(), ang1);
        }
    }
}

void RouletteMenu::StopOuter(bool shown) {
    speenTime2 = 0;
    // The end is computed from the start and total, not from the last frame, so the frame rate
    // cannot change the prize. From 0, 3.5 seconds give -350, which becomes 10 and lies in sector
    // 0.
    ang2 = start2_ - DEGREES_PER_SECOND * total2_;
    while (ang2 < 0) ang2 += 360;
    Turn(wheelOuter.Get(), ang2);
    if (shown) Highlight(rewards2[static_cast<size_t>(SectorOf(ang2))].Get());
}

void RouletteMenu::StopInner(bool shown) {
    speenTime1 = 0;
    ang1 = start1_ + DEGREES_PER_SECOND * total1_;
    Turn(wheelInner.Get(), ang1);
    // Cleared before the payout, so a later Settle finds no spin and does not pay again.
    isSpeen = false;
    if (shown) Highlight(rewards1[static_cast<size_t>(SectorOf(ang1))].Get());
    DoReward(shown);
}

void RouletteMenu::Settle() {
    if (!isSpeen) return;
    // The outer wheel goes first because StopInner pays by `ang2`. If it has already stopped, that
    // angle is final.
    if (speenTime2 > 0) StopOuter(false);
    StopInner(false);
}

void RouletteMenu::OnDisable() {
    Settle();
}

void RouletteMenu::Highlight(GameObject* sector) {
    if (sector == nullptr) return;
    TweenManager& tweens = GetScene().Tweens();
    tweens.NewSequence()
        .Append(tweens.Scale(*sector, HIGHLIGHT_SCALE, HIGHLIGHT_TIME))
        .Append(tweens.Scale(*sector, 1.0f, HIGHLIGHT_TIME));
}

void RouletteMenu::DoReward(bool shown) {
    if (shown) sound->Play("roulette_finish", 1, 1);
    spinButtons->SetInteractable(true);
    // The outer angle picks the kind and the inner one the multiplier: 260 is sector 5, JACKPOT,
    // and 500 is 140 after a full turn, sector 3, times 1.
    const RouletteReward kind = rewards[static_cast<size_t>(SectorOf(ang2))];
    // The payout does not depend on `shown`; only sound, button changes and effects do.
    const int pearls = playerState->PayRoulette(kind, rewardMult[static_cast<size_t>(SectorOf(ang1))]);
    UpdateJackpot();
    // A spin settled while the screen goes leaves the buttons as they are: objects are not
    // switched on or off in the middle of switching off; the next showing sets them.
    if (shown) UpdateSpinButton();
    EffectSpawner* effects = shown ? EffectSpawner::instance : nullptr;
    if (effects != nullptr && pearls > 0) {
        const GameObject* from = kind == RouletteReward::JACKPOT ? JackPotPearl.Get() : PearlsSector.Get();
        if (from != nullptr) effects->SpawnPearls(from->GetTransform().Position(), pearls);
    }
    if (shown) FlyPearls();
}

void RouletteMenu::FlyPearls() {
    TweenManager& tweens = GetScene().Tweens();
    const Vec3 target = JackPotPearl->GetTransform().Position();
    for (const Handle<GameObject>& pearl : Pearls) {
        GameObject* original = pearl.Get();
        if (original == nullptr) continue;
        // Copies fly, so the originals stay on the rim for the next spin.
        GameObject& copy =
            UiImage(GetGameObject(), "FlyingPearl", {{0.5f, 0.5f}, {0, 0}, {56, 56}}, "icon_pearl").GetGameObject();
        copy.GetTransform().SetPosition(original->GetTransform().Position());
        const float delay = random->Range(0.0f, PEARL_DELAY_MAX);
        tweens.Move(copy, target, PEARL_FLIGHT).SetDelay(delay);
        // Removal falls at the end of the flight: a delay of 0.5 means removal after 0.9 seconds.
        GetScene().Destroy(copy, delay + PEARL_FLIGHT);
    }
}

}  // namespace ruvi
