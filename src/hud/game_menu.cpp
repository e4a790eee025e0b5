/*
 * Keeps the HUD in step with the player state by observing it: a change arrives in an On...
 * method, which rewrites the labels, buttons or marks it touches. Awake loads the texts, OnEnable
 * registers the observers, and Start restores the saved state before the first full refresh. A hit
 * on a fish updates the health display, and a catch adds a reward pop-up and perhaps a banner,
 * using the amount left in lastReward by the latest money change. The start of a level slides or
 * replaces the background.
 */
#include "hud/game_menu.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cassert>

#include "localization/localization.h"
#include "localization/localization_error.h"
#include "localization/start_language.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "scene/effect_spawner.h"
#include "scene/scene_sound.h"
#include "services/ads_analytics_manager.h"
#include "state/fish_body.h"
#include "state/player_state.h"
#include "state/unlocks.h"
#include "state/util.h"
#include "ui_kit/native_icon.h"

namespace ruvi {

namespace {

// This and the helpers below skip a handle with no object behind it, so a HUD part may be absent
// without checks at the callers.
void SetActive(const Handle<GameObject>& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

bool IsActive(const Handle<GameObject>& object) {
    const GameObject* o = object.Get();
    return o != nullptr && o->ActiveSelf();
}

void SetText(const Handle<Text>& label, std::string text) {
    if (Text* t = label.Get()) t->SetText(std::move(text));
}

void SetFill(const Handle<Image>& image, float amount) {
    if (Image* i = image.Get()) i->fillAmount = amount;
}

}  // namespace

void GameMenu::Awake() {
    assert(playerState && "the HUD needs the player state");
    LoadStringTable();
}

void GameMenu::LoadStringTable() {
    try {
        Localization::Load(langs, langsName);
    } catch (const LocalizationError& error) {
        // The game still runs; every text then shows its key.
        spdlog::error("string table not loaded:\n{}", error.what());
    }
    const std::string fromSystem = ChooseStartLanguage(systemLanguage);
    // The player's choice counts only if SetLang accepts it; an empty or refused one falls through
    // to the language chosen from the system's.
    if (!langOverride.empty() && Localization::SetLang(langOverride)) return;
    Localization::SetLang(fromSystem);
}

// Each registration here has its removal in OnDisable. A new one needs both, or the state would go
// on calling a menu that is disabled or gone.
void GameMenu::OnEnable() {
    PlayerState& s = *playerState;
    s.AddMainResourceObserver(this);
    s.pearlResourceObservers.Add(this);
    s.AddDamageObserver(this);
    s.AddFishDamageObserver(this);
    s.AddStateObserver(this);
    s.AddUpgradeObserver(this);
    s.AddWaveObserver(this);
    s.questObservers.Add(this);
    s.critObservers.Add(this);
    Localization::AddObserver(this);
}

void GameMenu::Localize() {
    SetText(damageTitle, Localization::GetString("bubbleDamage"));
    // Written directly and not through UpdateDamage, so a language switch does not set off the
    // pulse.
    SetText(damageValue, Util::AnyResourceToString(playerState->GetDamage()));
    UpdateMainResource();
}

void GameMenu::OnDisable() {
    PlayerState& s = *playerState;
    s.RemoverMainResourceObserver(this);
    s.pearlResourceObservers.Remove(this);
    s.RemoveDamageObserver(this);
    s.RemoveFishDamageObserver(this);
    s.RemoveStateObserver(this);
    s.RemoveUpgradeObserver(this);
    s.RemoveWaveObserver(this);
    s.questObservers.Remove(this);
    s.critObservers.Remove(this);
    Localization::RemoveObserver(this);
}

void GameMenu::Start() {
    SetText(damageTitle, Localization::GetString("bubbleDamage"));
    // The saved state has to be back before the refreshes below read it.
    playerState->RestoreState();
    // The marks start hidden; UpdateVisibility then shows them again if the restored level is
    // already complete.
    SetActive(mapGlow, false);
    SetActive(mapIndicator, false);
    UpdateMainResource();
    UpdateVisibility();
    StartRoutine(LoadRewardedVideos());
}

// Asks for a video 3 s after the start and then every 10 s (7 + 3). The manager is looked up anew
// in each round, so one that appears later is still used.
Routine GameMenu::LoadRewardedVideos() {
    co_await WaitSeconds{FIRST_AD_LOAD};
    for (;;) {
        if (AdsAnalyticsManager::instance != nullptr) AdsAnalyticsManager::instance->LoadRewarded();
        co_await WaitSeconds{AD_LOAD_WAIT_1};
        co_await WaitSeconds{AD_LOAD_WAIT_2};
    }
}

void GameMenu::UpdateMainResource() {
    SetText(mainResourceLabel, Util::CounterToString(playerState->mainResource));
    // Pearls are whole: no decimals, as the shop shows them.
    SetText(pearlResourceLabel, std::to_string(playerState->pearlResource));
    // Refreshed along with the money, since a change in it can bring an upgrade within reach or
    // out of it.
    SetActive(upgradeIndicator, playerState->HasAvailableUpgrade());
}

void GameMenu::UpdateVisibility() {
    const PlayerState& s = *playerState;
    // The quest chain asks for a second level (quest 8) before the ninth quest that shows the
    // map: a finished level, or one travelled past, shows the map too, or play would stop here.
    SetActive(mapButton, s.questsSolved > 8 || s.isLevelComplete || s.bestLevel > 0);
    SetActive(upgradeButton, unlocks::IsOpen(s, unlocks::UPGRADES));
    SetActive(ankorButton, unlocks::IsOpen(s, unlocks::ANKOR));
    // Read after the map button has been set above, so a mark never shows without its button.
    const bool marks = s.isLevelComplete && IsActive(mapButton);
    SetActive(mapIndicator, marks);
    SetActive(mapGlow, marks);
    SetActive(ankorIndicator, s.freeSpins > 0);
}

// A view of 1024 x 1920 or narrower gives 1. At 1080 x 1920 it is 0.5625 x 1.875, about 1.05, and
// at 16:9 about 3.33, which shortens the background's step from 10 to 3 units.
float GameMenu::AspectOffset(float aspect) {
    return std::max(1.0f, aspect * 1920.0f / 1024.0f);
}

float GameMenu::GetAspectOffset() const {
    if (cameraAspect) return AspectOffset(cameraAspect());
    const Camera* camera = Camera::Main(GetScene());
    return AspectOffset(camera != nullptr ? camera->Aspect() : 1.0f);
}

void GameMenu::OnStateInit() {
    UpdateMainResource();
    UpdateDamage();
}

void GameMenu::OnMainResourceChange(double value) {
    // Kept for spending too, not just for income. OnFishDamage shows this amount as the catch's
    // reward, so the money must be reported before the catch.
    lastReward = value;
    // Spending does not lower the income figure.
    if (value > 0) income_[incomeSecond_] += value;
    UpdateMainResource();
}

// Once a second, averages a ring of ten one-second sums. The slot being filled is counted before
// the ring moves on and clears its oldest slot. A single gain of 50 thus adds 5 to the figure for
// ten updates and then drops out; during the first ten seconds the empty slots count as zero.
void GameMenu::Update(float dt) {
    incomeClock_ += dt;
    if (incomeClock_ < 1) return;
    incomeClock_ = 0;
    double earned = 0;
    for (double second : income_) earned += second;
    incomeSecond_ = (incomeSecond_ + 1) % income_.size();
    income_[incomeSecond_] = 0;
    SetText(incomeLabel, Localization::GetStringWithString(
                             "perSecond", Util::MainResourceToString(earned / static_cast<double>(income_.size()))));
}

void GameMenu::OnPearlResourceChange(int /*value*/) {
    UpdateMainResource();
}

void GameMenu::OnDamageChange(double /*value*/) {
    UpdateDamage();
}

void GameMenu::OnUpgrade(UpgradeType upgradeType) {
    if (upgradeType == UpgradeType::Damage) UpdateDamage();
}

void GameMenu::UpdateDamage() {
    Text* value = damageValue.Get();
    if (value == nullptr) return;
    // A new pulse replaces one still running, so the label always settles back at scale 1.
    damagePulse_.Kill();
    TweenManager& tweens = GetScene().Tweens();
    damagePulse_ = tweens.NewSequence();
    damagePulse_.Append(tweens.Scale(value->GetGameObject(), 2.0f, 0.3f))
        .Append(tweens.Scale(value->GetGameObject(), 1.0f, 0.3f));
    value->SetText(Util::AnyResourceToString(playerState->GetDamage()));
}

// Runs for every reported hit; lives at or below zero mean the fish is caught.
void GameMenu::OnFishDamage(double /*value*/, FishBody& fish) {
    ShowFishHealth(fish);
    if (fish.lives <= 0) {
        PopReward(fish);
        const FishConfig& config = *fish.fishConfig;
        // Read before DetectFirstCatch is told of this catch, so it says whether the fish was
        // captured earlier.
        const bool known = playerState->GetFishState(config).isCaptured;
        playerState->DetectFirstCatch(config);
        if (EffectSpawner* effects = EffectSpawner::instance) {
            // The boss ends its level: one banner says both.
            if (config.isBoss) {
                effects->SpawnBanner(Localization::GetString("bossCaught"));
                // Its reward rises to the money counter.
                effects->SpawnMoney(CanvasPositionOf(fish), Util::MainResourceToString(lastReward));
            } else if (!known) {
                effects->SpawnBanner(
                    Localization::GetStringWithString("newFishCaught", Localization::GetString(config.fishName)));
            }
        }
    }
}

void GameMenu::ShowFishHealth(FishBody& fish) {
    const FishConfig& config = *fish.fishConfig;
    SetText(fishTitle, Localization::GetString(config.fishName));
    SetText(fishHealth, Util::AnyResourceToString(fish.lives));
    // The two fills share the bar: 30 lives left of 120 give 0.25 and 0.75.
    const float left = static_cast<float>(fish.lives / playerState->GetFullLives(fish));
    SetFill(fishHealthFill, left);
    SetFill(fishHealthFill2, 1 - left);
    if (Image* icon = fishIcon.Get()) ShowNativeIcon(*icon, config.healthIcon, fishIconBox);
}

void GameMenu::PopReward(FishBody& fish) {
    GameObject* copy = GetScene().Instantiate(fishRewardPrefab, &GetGameObject());
    if (copy == nullptr) return;
    if (Text* label = copy->GetComponentInChildren<Text>(true)) {
        label->SetText(Util::MainResourceToString(lastReward));
    }
    // Kept inside the canvas's width, so a catch at the edge still reads in full.
    Vec3 at = CanvasPositionOf(fish);
    at.x = std::clamp(at.x, -REWARD_MAX_X, REWARD_MAX_X);
    copy->GetTransform().SetPosition(at);
    copy->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    TweenManager& tweens = GetScene().Tweens();
    // The text grows for 0.5 s, rests for 0.5 s and, if it has a CanvasGroup, fades for 0.3 s
    // before it is destroyed.
    Sequence pop = tweens.NewSequence();
    pop.Append(tweens.Scale(*copy, 1.5f, 0.5f).SetEase(Ease::OutBounce)).AppendInterval(0.5f);
    if (CanvasGroup* group = copy->GetComponent<CanvasGroup>()) pop.Append(TweenFade(tweens, *group, 0, 0.3f));
    // A handle and not the pointer, because the text may be gone by the time the callback runs.
    Handle<GameObject> made = copy;
    pop.AppendCallback([this, made] {
        if (GameObject* o = made.Get()) GetScene().Destroy(*o);
    });
    // Ties the sequence to the text's life, so it does not go on scaling or fading a destroyed
    // object.
    pop.SetLink(copy->LifeToken());
}

Vec3 GameMenu::CanvasPositionOf(FishBody& fish) const {
    // FishBody gives no transform of its own, so the fish is reached as a Component; if that cast
    // fails or there is no main camera, the canvas centre is returned.
    const auto* body = dynamic_cast<const Component*>(&fish);
    const Camera* camera = Camera::Main(GetScene());
    if (body == nullptr || camera == nullptr) return {};
    const Vec2 screen = camera->WorldToScreenPoint(body->GetTransform().Position());
    // Canvases sit at the origin, so canvas units are the HUD's world units.
    return {GetScene().Screen().ScreenToCanvas(screen), 0};
}

void GameMenu::OnCrit(FishBody& fish) {
    const auto* body = dynamic_cast<const Component*>(&fish);
    if (EffectSpawner::instance != nullptr && body != nullptr) {
        // The marker takes the fish's world position, unlike the reward texts, which need a canvas
        // position.
        EffectSpawner::instance->SpawnCritDamage(body->GetTransform().Position());
    }
}

void GameMenu::OnLevelStart() {
    ChangeBackground();
}

void GameMenu::OnLevelComplete() {
    PlaySceneSound(GetScene(), "level_complete", 1, 1);
    if (EffectSpawner* effects = EffectSpawner::instance) effects->SpawnBanner(Localization::GetString("levelComplete"));
    UpdateVisibility();
}

void GameMenu::OnQuestClaimed() {
    UpdateVisibility();
}

// Within one map the same picture moves on by a step; another map gets a new picture. With a step
// of 10 and a template at the origin, a map opens at x -10, its next level slides to 0 and the one
// after to 10.
void GameMenu::ChangeBackground() {
    SetActive(mapIndicator, false);
    SetActive(mapGlow, false);
    const int m = playerState->GetLevel(0).mapNumber;
    const float step = BACKGROUND_STEP / GetAspectOffset();
    Scene& scene = GetScene();
    // The handle is tested as well as the number: backgroundIndex starts at 0, so the number alone
    // would leave map 0 without its first picture.
    if (GameObject* current = background.Get(); current != nullptr && m == backgroundIndex) {
        // A slide still running ends where it was going, so every level lands one whole step on.
        scene.Tweens().KillTweensOf(*current, true);
        Transform& t = current->GetTransform();
        // Level number 0 on the map already shown puts the picture back at its opening place at
        // once, without a slide.
        if (playerState->levelNumber != 0) {
            scene.Tweens().MoveX(*current, t.Position().x + step, BACKGROUND_SLIDE_TIME);
        } else {
            t.SetPosition({-step, 0, 0});
        }
        return;
    }
    backgroundIndex = m;
    if (GameObject* old = background.Get()) {
        old->SetActive(false);
        scene.Destroy(*old);
        // Emptied before the checks below, so if no new picture can be made, the next level start
        // tries again.
        background.Reset();
        scene.UnloadUnusedResources();
    }
    const auto& names = playerState->globalConfig->backgrounds;
    if (m < 0 || static_cast<size_t>(m) >= names.size()) {
        spdlog::error("map {} has no background: content lists {} backgrounds", m, names.size());
        return;
    }
    GameObject* made = scene.Instantiate(names[static_cast<size_t>(m)]);
    scene.UnloadUnusedResources();
    if (made == nullptr) return;
    Transform& t = made->GetTransform();
    // Added to the template's own position, so an offset set there is kept.
    t.SetPosition(t.Position() + Vec3{-step, 0, 0});
    background = made;
}

}  // namespace ruvi
