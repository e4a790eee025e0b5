#pragma once

#include <array>
#include <functional>
#include <string>

#include "localization/localization_observer.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/tween.h"
#include "state/state_observers.h"

namespace ruvi {

class Image;
class PlayerState;
class Text;

// The always-visible layer over the fishing scene: money, pearls, damage, the health of the fish
// hit last, reward pop-ups, crit markers and the main buttons with their marks. It also starts
// the game: the string table and language when created, the saved state when it starts, the
// background rewarded-video loads, and the underwater background of each map.
class GameMenu : public Component,
                 public IMainResourceObserver,
                 public IPearlResourceObserver,
                 public IDamageResourceObserver,
                 public IFishDamageObserver,
                 public IUpgradeObserver,
                 public IStateObserver,
                 public IWaveObserver,
                 public IQuestObserver,
                 public ICritObserver,
                 public ILocalizationObserver {
public:
    static constexpr float FIRST_AD_LOAD = 3;
    static constexpr float AD_LOAD_WAIT_1 = 7;
    static constexpr float AD_LOAD_WAIT_2 = 3;
    // World units the background moves per level, before the aspect correction.
    static constexpr float BACKGROUND_STEP = 10;
    static constexpr float BACKGROUND_SLIDE_TIME = 8;
    // How far from the canvas centre a reward text may pop up (canvas units).
    static constexpr float REWARD_MAX_X = 380;

    PlayerState* playerState = nullptr;
    Handle<Text> mainResourceLabel;
    Handle<Text> pearlResourceLabel;
    Handle<Text> incomeLabel;  // money earned a second over the last ten seconds
    Handle<Text> damageTitle;
    Handle<Text> damageValue;
    Handle<Text> fishTitle;
    Handle<Text> fishHealth;
    Handle<Image> fishHealthFill;
    Handle<Image> fishHealthFill2;
    Handle<Image> fishIcon;
    // The longer side of the fish icon after native sizing (canvas units); 0 keeps the native size.
    float fishIconBox = 0;
    // Template name of the reward text: an object with a CanvasGroup and a Text below it.
    std::string fishRewardPrefab;
    double lastReward = 0;
    // The string table's JSON text and the file it came from (for messages).
    std::string langs;
    std::string langsName;
    // The device's system language ("ru_RU.UTF-8") and the player's choice, which wins when set.
    std::string systemLanguage;
    std::string langOverride;
    Handle<GameObject> mapButton;
    Handle<GameObject> upgradeButton;
    Handle<GameObject> ankorButton;
    Handle<GameObject> mapIndicator;
    Handle<GameObject> mapGlow;
    Handle<GameObject> upgradeIndicator;
    Handle<GameObject> ankorIndicator;
    Handle<GameObject> background;
    int backgroundIndex = 0;
    // Width over height of the view; the main camera's unless set.
    std::function<float()> cameraAspect;

    void UpdateMainResource();
    void UpdateVisibility();
    float GetAspectOffset() const;
    // max(1, aspect x 1920 / 1024).
    static float AspectOffset(float aspect);

    void OnStateInit() override;
    // The damage title and the amounts' suffixes follow a language switch at once.
    void Localize() override;
    void OnMainResourceChange(double value) override;
    void OnPearlResourceChange(int value) override;
    void OnDamageChange(double value) override;
    void OnUpgrade(UpgradeType upgradeType) override;
    void OnFishDamage(double value, FishBody& fish) override;
    void OnCrit(FishBody& fish) override;
    void OnLevelStart() override;
    void OnLevelComplete() override;
    void OnQuestClaimed() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update(float dt) override;

private:
    void LoadStringTable();
    Routine LoadRewardedVideos();
    void UpdateDamage();
    void ShowFishHealth(FishBody& fish);
    void PopReward(FishBody& fish);
    void ChangeBackground();
    // The fish's place on the canvas (its world position through the main camera).
    Vec3 CanvasPositionOf(FishBody& fish) const;

    Sequence damagePulse_;
    std::array<double, 10> income_{};
    size_t incomeSecond_ = 0;
    float incomeClock_ = 0;
};

}  // namespace ruvi
