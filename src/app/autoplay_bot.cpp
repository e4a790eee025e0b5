#include "app/autoplay_bot.h"

#include <cmath>
#include <limits>

#include "app/bot/ascend_habit.h"
#include "app/bot/boost_habit.h"
#include "app/bot/boss_retry_habit.h"
#include "app/bot/chest_habit.h"
#include "app/bot/close_screens_habit.h"
#include "app/bot/consent_habit.h"
#include "app/bot/daily_habit.h"
#include "app/bot/fishnet_habit.h"
#include "app/bot/item_habit.h"
#include "app/bot/money_box_habit.h"
#include "app/bot/quest_chore_habit.h"
#include "app/bot/quest_claim_habit.h"
#include "app/bot/team_habit.h"
#include "app/bot/travel_habit.h"
#include "app/bot/tutorial_habit.h"
#include "app/bot/upgrade_habit.h"
#include "app/bot/wheel_habit.h"
#include "app/game_session.h"
#include "platform/headless/scripted_pointer.h"
#include "scene/fish.h"
#include "ui_kit/popup_stack.h"

namespace ruvi {

namespace {

// Fish this close to the edge of the view are about to leave it.
constexpr float EDGE_MARGIN = 0.4f;
// How far before and behind the fish a swipe starts and ends.
constexpr float SWIPE_HALF_LENGTH = 1.2f;

}  // namespace

AutoplayBot::AutoplayBot(GameSession& session) : session_(session) {
    // In the order they are asked each frame.
    habits_.push_back(std::make_unique<ConsentHabit>());
    habits_.push_back(std::make_unique<TutorialHabit>());
    habits_.push_back(std::make_unique<QuestChoreHabit>());
    habits_.push_back(std::make_unique<QuestClaimHabit>());
    habits_.push_back(std::make_unique<MoneyBoxHabit>());
    habits_.push_back(std::make_unique<BossRetryHabit>());
    habits_.push_back(std::make_unique<AscendHabit>());
    habits_.push_back(std::make_unique<TravelHabit>());
    habits_.push_back(std::make_unique<UpgradeHabit>());
    habits_.push_back(std::make_unique<TeamHabit>());
    habits_.push_back(std::make_unique<ItemHabit>());
    habits_.push_back(std::make_unique<BoostHabit>());
    habits_.push_back(std::make_unique<DailyHabit>());
    habits_.push_back(std::make_unique<ChestHabit>());
    habits_.push_back(std::make_unique<FishnetHabit>());
    habits_.push_back(std::make_unique<WheelHabit>());
    // Last: closes a progress screen none of the habits above wants any more.
    habits_.push_back(std::make_unique<CloseScreensHabit>());
}

void AutoplayBot::BeforeFrame(ScriptedPointer& pointer) {
    BotTurn turn{session_, pointer, session_.GetScene().Time().deltaTime};
    for (const auto& habit : habits_) {
        if (habit->Act(turn)) return;
    }
    if (!pointer.Done()) return;
    // The water cannot be reached through an open popup.
    if (const PopupStack* popups = PopupStack::Find(session_.GetScene()); popups != nullptr && popups->AnyOpen()) {
        return;
    }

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
