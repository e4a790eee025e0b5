/*
 * Shows short-lived effects by copying templates under `root`, animating the copies with the
 * scene's tweens and giving each a timed Destroy, so callers have nothing to clean up. Copy places
 * things in root's space: canvas points go through CanvasToRoot first, and world points through
 * the camera and then the canvas. `random` must be set before Awake runs. A spawn whose template
 * cannot be copied ends without an effect.
 */
#include "scene/effect_spawner.h"

#include <cassert>

#include "platform/core/scene.h"
#include "platform/core/tween_manager.h"
#include "platform/render/camera.h"
#include "platform/services/random_source.h"
#include "platform/ui/text.h"
#include "scene/money_effect.h"
#include "scene/scene_sound.h"

namespace ruvi {

EffectSpawner* EffectSpawner::instance = nullptr;

void EffectSpawner::Awake() {
    assert(random && "the scene builder wires the effect spawner");
    instance = this;
}

void EffectSpawner::OnDestroy() {
    // Clears only its own entry, so a spawner that has taken the slot since stays published.
    if (instance == this) instance = nullptr;
}

GameObject* EffectSpawner::Copy(const std::string& templateName, Vec3 localPos) {
    GameObject* copy = GetScene().Instantiate(templateName, root.Get());
    if (copy != nullptr) copy->GetTransform().SetLocalPosition(localPos);
    return copy;
}

Vec3 EffectSpawner::CanvasToRoot(Vec3 canvas) const {
    GameObject* layer = root.Get();
    return layer != nullptr ? layer->GetTransform().InverseTransformPoint(canvas) : canvas;
}

Vec3 EffectSpawner::WorldToRoot(Vec3 world) const {
    const Camera* camera = Camera::Main(GetScene());
    // With no main camera the world point is taken as a canvas point, so the marker still appears.
    if (camera == nullptr) return CanvasToRoot(world);
    const Vec2 canvas = GetScene().Screen().ScreenToCanvas(camera->WorldToScreenPoint(world));
    return CanvasToRoot({canvas, 0});
}

GameObject* EffectSpawner::SpawnMoney(Vec3 pos, const std::string& value) {
    GameObject* copy = Copy(moneyPrefab, pos);
    if (copy == nullptr) return nullptr;
    if (auto* effect = copy->GetComponent<MoneyEffect>()) {
        if (Text* label = effect->label.Get()) label->SetText(value);
        if (Text* shadow = effect->shadow.Get()) shadow->SetText(value);
    }
    TweenManager& tweens = GetScene().Tweens();
    tweens.Scale(*copy, 1.0f, 0.3f);
    // To the counter it adds to, so it never flies off the screen.
    const GameObject* counter = moneyTarget.Get();
    // Without a counter the label just rises: from y = 200 it heads for 200 + 1500 = 1700.
    const Vec3 to = counter != nullptr ? CanvasToRoot(counter->GetTransform().Position()) : pos + Vec3{0, MONEY_RISE, 0};
    tweens.LocalMove(*copy, to, 1.3f).SetDelay(0.3f);
    tweens.Scale(*copy, 0.5f, 1.3f).SetDelay(0.3f);
    GetScene().Destroy(*copy, 1.5f);
    return copy;
}

void EffectSpawner::SpawnPearls(Vec3 pos, int count) {
    TweenManager& tweens = GetScene().Tweens();
    // With no target the pearls scatter and then gather again where they started.
    const Vec3 target = pearlsTarget ? CanvasToRoot(pearlsTarget->GetTransform().Position()) : pos;
    for (int i = 0; i < count; ++i) {
        GameObject* pearl = Copy(pearlPrefab, pos);
        if (pearl == nullptr) return;
        const Vec3 spread{random->Range(-PEARL_SPREAD, PEARL_SPREAD), random->Range(-PEARL_SPREAD, PEARL_SPREAD), 0};
        // The scatter lasts at most 0.3 + 0.1 = 0.4 s, just when the flight below begins, so the
        // two moves never pull at one pearl together.
        tweens.LocalMove(*pearl, pos + spread, 0.3f + random->Range(0.0f, 0.1f));
        tweens.LocalMove(*pearl, target, 0.5f).SetDelay(0.4f);
        GetScene().Destroy(*pearl, 0.91f);
    }
}

GameObject* EffectSpawner::SpawnBanner(const std::string& text) {
    // Removed before the copy is made, so two banners never overlap.
    if (GameObject* old = banner_.Get()) GetScene().Destroy(*old);
    GameObject* copy = Copy(bannerPrefab, {0, BANNER_AT, 0});
    if (copy == nullptr) return nullptr;
    if (auto* effect = copy->GetComponent<MoneyEffect>()) {
        if (Text* label = effect->label.Get()) label->SetText(text);
        if (Text* shadow = effect->shadow.Get()) shadow->SetText(text);
    }
    TweenManager& tweens = GetScene().Tweens();
    copy->GetTransform().SetLocalScale({0.6f, 0.6f, 1});
    tweens.Scale(*copy, 1.0f, 0.2f).SetEase(Ease::OutBack);
    // Starts at 1.8 - 0.2 = 1.6 s and reaches zero just as the banner is destroyed.
    tweens.Scale(*copy, 0.0f, 0.2f).SetDelay(BANNER_SECONDS - 0.2f).SetEase(Ease::InCubic);
    GetScene().Destroy(*copy, BANNER_SECONDS);
    banner_ = copy;
    PlaySceneSound(GetScene(), "celebrate", 1, 1);
    return copy;
}

GameObject* EffectSpawner::SpawnCritDamage(Vec3 pos) {
    if (critDamagePrefabs.empty()) return nullptr;
    const int pick = random->Range(0, static_cast<int>(critDamagePrefabs.size()));
    const float v = random->Range(0.0f, 1.0f) > 0.5f ? 1.0f : -1.0f;
    const float h = random->Range(0.0f, 1.0f) > 0.5f ? -1.0f : 1.0f;
    // Offset in world units before the conversion, onto one of four diagonals: a fish at (2, 1)
    // with h = -1 and v = 1 gives (1.1, 1.9).
    const Vec3 at = pos + Vec3{h, v, 0} * CRIT_OFFSET;
    GameObject* marker = Copy(critDamagePrefabs[static_cast<std::size_t>(pick)], WorldToRoot(at));
    if (marker != nullptr) GetScene().Destroy(*marker, 2);
    return marker;
}

}  // namespace ruvi
