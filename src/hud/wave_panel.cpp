/*
 * Turns wave and level events from the player state into the badge row, the goal counter and the
 * boss display. OnLevelStart fills the badges in place through Init, while OnNextWave slides them
 * through MoveOn and leaves the counter and the boss switch to a delayed call. Wave numbers count
 * from 0 here and the badges show one more. UpdateBossWave picks which boss parts are visible, and
 * Update draws and runs the countdown while isBoss holds.
 */
#include "hud/wave_panel.h"

#include <cassert>

#include "hud/wave_item.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "services/ads_analytics_manager.h"
#include "state/player_state.h"
#include "state/util.h"

namespace ruvi {

namespace {

void SetActive(const Handle<GameObject>& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

CanvasGroup& Group(WaveItem& item) {
    auto* group = item.GetComponent<CanvasGroup>();
    assert(group && "a wave badge carries a CanvasGroup");
    return *group;
}

RectTransform& Rect(WaveItem& item) {
    auto* rect = item.GetComponent<RectTransform>();
    assert(rect && "a wave badge carries a RectTransform");
    return *rect;
}

void SetAlpha(WaveItem& item, float alpha) { Group(item).alpha = alpha; }

void Place(WaveItem& item, Vec2 slot) { Rect(item).SetAnchoredPosition(slot); }

// Slot 1 is the centre, so slots 0, 2 and 3 lie at x = -150, 150 and 300, and MoveOn slides the
// old previous badge to slot -1 at -300.
Vec2 Slot(int index) { return {WavePanel::SLOT_STEP * static_cast<float>(index - 1), 0}; }

}  // namespace

void WavePanel::OnEnable() {
    assert(playerState && "the wave panel needs the player state");
    playerState->AddWaveObserver(this);
    playerState->AddStateObserver(this);
}

void WavePanel::OnDisable() {
    playerState->RemoveWaveObserver(this);
    playerState->RemoveStateObserver(this);
}

void WavePanel::Start() {
    // Slot 1 is left out because the current badge keeps the centre and its full scale.
    for (int i : {0, 2, 3}) {
        WaveItem* item = waves[static_cast<size_t>(i)].Get();
        if (item == nullptr) continue;
        Place(*item, Slot(i));
        item->GetTransform().SetLocalScale({SIDE_SCALE, SIDE_SCALE, 1});
    }
    if (WaveItem* spare = waves[3].Get()) SetAlpha(*spare, 0);
}

int WavePanel::WaveCount() const { return static_cast<int>(playerState->GetLevel(0).waves.size()); }

std::string WavePanel::WaveIcon(int index) const {
    const auto& list = playerState->GetLevel(0).waves;
    // Out of range gives an empty name, so Init can ask for wave w even when w equals WaveCount().
    if (index < 0 || index >= static_cast<int>(list.size())) return {};
    return list[static_cast<size_t>(index)].GetGoalFish(*playerState->globalConfig).fishConfig.waveIcon;
}

void WavePanel::Init(int w) {
    if (WaveItem* previous = waves[0].Get()) {
        if (w < 1) {
            SetAlpha(*previous, 0);
        } else {
            previous->Show(w, WaveIcon(w - 1));
        }
    }
    if (WaveItem* current = waves[1].Get()) current->Show(w + 1, WaveIcon(w));
    if (WaveItem* next = waves[2].Get()) {
        // In a level of five waves, w = 3 shows 5 on the next badge, while w = 4 hides it because
        // 4 < 4 fails.
        if (w < WaveCount() - 1) {
            next->Show(w + 2, WaveIcon(w + 1));
            SetAlpha(*next, 1);
        } else {
            SetAlpha(*next, 0);
        }
    }
    OnGoalProgress();
}

void WavePanel::MoveOn() {
    const int w = playerState->waveNumber;
    const int count = WaveCount();
    // waveNumber already names the wave just reached, so past the last wave there is nothing to
    // slide to.
    if (w >= count) return;
    // A slide still running lands first, so two waves in quick succession leave every badge in
    // its slot.
    // Fades and anchor moves included: a fade-out still running on the new spare would otherwise
    // outlast its fade-in and leave the next badge invisible.
    TweenManager& tweens = GetScene().Tweens();
    for (Tween& running : slide_) running.Kill(true);
    slide_.clear();
    settle_.Kill(true);

    // UpdateBossWave hides this badge in a boss wave, so it has to be shown again before it slides
    // left.
    if (WaveItem* current = waves[1].Get()) current->GetGameObject().SetActive(true);
    SetActive(bossWave, false);
    // The last slide left this badge faded out at x = -300; it must come in from the right.
    if (WaveItem* spare = waves[3].Get()) Place(*spare, Slot(3));
    if (WaveItem* previous = waves[0].Get()) slide_.push_back(TweenFade(tweens, Group(*previous), 0, SLIDE_TIME));
    // On the last wave the spare keeps alpha 0 and slides in unseen, since no wave follows.
    if (WaveItem* spare = waves[3].Get(); spare != nullptr && w < count - 1) {
        slide_.push_back(TweenFade(tweens, Group(*spare), 1, SPARE_FADE_IN));
        spare->Show(w + 2, WaveIcon(w + 1));
    }
    for (int i = 0; i < 4; ++i) {
        WaveItem* item = waves[static_cast<size_t>(i)].Get();
        if (item == nullptr) continue;
        slide_.push_back(TweenAnchorPos(tweens, Rect(*item), Slot(i - 1), SLIDE_TIME));
        slide_.push_back(tweens.Scale(item->GetGameObject(), i == 2 ? 1.0f : SIDE_SCALE, SLIDE_TIME));
    }
    // The handles rotate only after the tweens were set up by the old indices: the old next is now
    // current, and the fading previous becomes the spare.
    waves = {waves[1], waves[2], waves[3], waves[0]};
    if (WaveItem* current = waves[1].Get()) current->GetGameObject().SetAsLastSibling();
    // The delay is half the slide time, so the counter and the boss display change while the
    // badges still move. The callback uses this, hence the link to the panel's life token.
    settle_ = tweens.DelayedCall(SETTLE_DELAY, [this] {
        OnGoalProgress();
        OnNextLevel();
    });
    settle_.SetLink(LifeToken());
}

void WavePanel::UpdateBossWave() {
    SetActive(bossWave, isBoss);
    if (WaveItem* current = waves[1].Get()) current->GetGameObject().SetActive(!isBoss);
    if (Text* counter = goal.Get()) counter->GetGameObject().SetActive(!isBoss);
    const float t = playerState->bossCurrentTime;
    SetActive(bossGone, t <= 0);
    SetActive(bossRestart, t <= 0);
    SetActive(bossTimer, t > 0);
    SetActive(bossProgress, t > 0);
}

void WavePanel::RestartBossWave() {
    playerState->RestartBossWave();
    // Update returns early while the time is out, so this redraw is what swaps the notice and
    // button for the timer.
    UpdateBossWave();
}

void WavePanel::Update(float dt) {
    PlayerState& s = *playerState;
    if (!isBoss) return;
    if (s.bossCurrentTime <= 0 || s.isLevelComplete) return;
    // Minutes and seconds, so a boss time of a minute or more reads right too ("01:30").
    if (Text* label = bossProgressTimerLabel.Get()) label->SetText(Util::TimeToString(s.bossCurrentTime));
    // With 7.5 of 30 seconds left the fills get 0.25 and 0.75; a zero bossTime gives 0 rather than
    // a division by zero.
    const float left = s.bossTime > 0 ? s.bossCurrentTime / s.bossTime : 0.0f;
    if (Image* fill = bossProgressFill1.Get()) fill->fillAmount = left;
    if (Image* fill = bossProgressFill2.Get()) fill->fillAmount = 1 - left;
    if (s.RunBossClock(dt)) UpdateBossWave();
}

void WavePanel::OnStateInit() { Init(playerState->waveNumber); }

void WavePanel::OnLevelStart() {
    Init(playerState->waveNumber);
    OnNextLevel();
}

void WavePanel::OnNextLevel() {
    isBoss = playerState->GetWave().isBoss;
    // The clock is reset first because UpdateBossWave chooses between timer and notice by
    // bossCurrentTime.
    if (isBoss) playerState->ResetBossClock();
    UpdateBossWave();
}

void WavePanel::OnGoalProgress() {
    if (Text* counter = goal.Get()) {
        counter->SetText(std::to_string(playerState->waveProgress) + "/" +
                         std::to_string(playerState->GetWave().goalCount));
    }
}

void WavePanel::OnNextWave() {
    MoveOn();
    if (AdsAnalyticsManager::instance != nullptr) {
        AdsAnalyticsManager::instance->Level(playerState->waveNumber, playerState->levelNumber);
    }
}

void WavePanel::OnLevelComplete() {
    if (WaveItem* current = waves[1].Get()) current->GetGameObject().SetActive(true);
    SetActive(bossWave, false);
}

}  // namespace ruvi
