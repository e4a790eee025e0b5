#include "app/autoplay_bot.h"

#include <cmath>
#include <limits>

#include "app/game_session.h"
#include "hud/tutorial1.h"
#include "hud/wave_panel.h"
#include "platform/core/scene.h"
#include "platform/headless/scripted_pointer.h"
#include "platform/ui/navigation_service.h"
#include "platform/ui/rect_transform.h"
#include "scene/fish.h"

namespace ruvi {

namespace {

// Fish this close to the edge of the view are about to leave it.
constexpr float EDGE_MARGIN = 0.4f;
// How far before and behind the fish a swipe starts and ends.
constexpr float SWIPE_HALF_LENGTH = 1.2f;

}  // namespace

void AutoplayBot::BeforeFrame(ScriptedPointer& pointer) {
    const float dt = session_.GetScene().Time().deltaTime;
    sinceShopping_ += dt;
    if (sinceShopping_ >= SHOPPING_INTERVAL) {
        sinceShopping_ = 0;
        Shop();
    }
    if (ReactToLevelState() || !pointer.Done() || ReadTutorial(pointer)) return;

    const Fish* target = PickTarget();
    if (target == nullptr) return;
    // Lead the fish by the time the swipe takes to reach it, and cross its path vertically so the
    // catcher meets it whichever way it drifts.
    const Vec3 at = target->GetTransform().Position();
    const float lead = SWIPE_FRAMES * 0.5f / 60.0f;
    const Vec2 centre{at.x + target->swimDirection.x * lead, at.y + target->swimDirection.y * lead};
    pointer.SwipeWorld({centre.x, centre.y + SWIPE_HALF_LENGTH}, {centre.x, centre.y - SWIPE_HALF_LENGTH}, SWIPE_FRAMES)
        .Wait(1);
}

bool AutoplayBot::ReadTutorial(ScriptedPointer& pointer) {
    Scene& scene = session_.GetScene();
    const auto* navigation = scene.FindService<NavigationService>();
    if (navigation == nullptr || !navigation->IsShown(Tutorial1::CATEGORY, Tutorial1::NAME)) return false;
    const GameObject* bubble = scene.Find(std::string("TutorialCanvas/") + Tutorial1::NAME + "/BubbleEdge");
    const RectTransform* rect = bubble != nullptr ? bubble->GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) return false;
    // The middle of the bubble: its position is its pivot, bottom centre.
    const Vec3 at = bubble->GetTransform().Position();
    const Vec2 middle{at.x + (0.5f - rect->Pivot().x) * rect->Size().x,
                      at.y + (0.5f - rect->Pivot().y) * rect->Size().y};
    pointer.Wait(READING_FRAMES).Tap(scene.Screen().CanvasToScreen(middle));
    return true;
}

bool AutoplayBot::ReactToLevelState() {
    PlayerState& state = session_.State();
    if (state.isLevelComplete) {
        // The map screen's travel action, taken after the player has seen the level end.
        completeFor_ += session_.GetScene().Time().deltaTime;
        if (completeFor_ >= TRAVEL_DELAY) {
            completeFor_ = 0;
            state.NextLevel();
        }
        return false;
    }
    completeFor_ = 0;
    WavePanel* waves = session_.Waves();
    // Only once the escaped boss has left the water: a retry while it still swims would bring a
    // second boss beside it.
    if (waves != nullptr && state.GetWave().isBoss && state.bossCurrentTime <= 0 && state.bossFish == nullptr) {
        waves->RestartBossWave();
        return true;
    }
    return false;
}

void AutoplayBot::Shop() {
    PlayerState& state = session_.State();
    for (;;) {
        const UpgradeConfig* cheapest = nullptr;
        for (const UpgradeConfig& line : session_.Config().upgrades) {
            const bool offered = line.boatLevel <= state.boatLevel &&
                                 (line.maxValue == 0 || state.GetUpgradeLevel(line) < line.maxValue);
            if (offered && state.CanPurchaseUpgrade(line) &&
                (cheapest == nullptr || state.GetUpgradePrice(line) < state.GetUpgradePrice(*cheapest))) {
                cheapest = &line;
            }
        }
        if (cheapest == nullptr) return;
        state.PurchaseUpgrade(*cheapest);
    }
}

const Fish* AutoplayBot::PickTarget() const {
    const PlayerState& state = session_.State();
    const FishConfig* goal = &state.GetWave().GetGoalFish(session_.Config()).fishConfig;
    const Fish* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    const float reach = FishingLayout::ViewHalfWidth() - EDGE_MARGIN;
    for (const Fish* fish : session_.Assets().fishSet.items) {
        if (fish->isCaught || !fish->hasSwimDirection) continue;
        const Vec3 at = fish->GetTransform().Position();
        if (std::abs(at.x) > reach) continue;
        // Goal fish first, then the one nearest the middle of the view.
        const float score = std::abs(at.x) + (fish->fishConfig == goal ? 0.0f : 10.0f);
        if (score < bestScore) {
            bestScore = score;
            best = fish;
        }
    }
    return best;
}

}  // namespace ruvi
