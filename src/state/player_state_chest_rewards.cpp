// What held chests pay: their countdowns, the fisherman's catch, the pearl-bought chest and the
// opening of each kind.
#include <algorithm>

#include "platform/services/random_source.h"
#include "platform/services/remote_settings.h"
#include "state/fisher_clock.h"
#include "state/player_state.h"

namespace ruvi {

namespace {

constexpr float DEFAULT_MONEY_BOX_SECONDS = 500;

}  // namespace

bool PlayerState::HoldsChest(const PlayerChestPtr& chest) const {
    return chest != nullptr && std::find(playerChests.begin(), playerChests.end(), chest) != playerChests.end();
}

void PlayerState::RunChestClocks(float seconds) {
    for (const PlayerChestPtr& chest : playerChests) {
        if (chest->time <= 0) continue;
        chest->time -= seconds;
        if (chest->time < 0) chest->time = 0;
    }
}

void PlayerState::LandCaughtChest(const ChestConfig& config, IRandomSource& random) {
    auto chest = std::make_shared<PlayerChest>();
    chest->chestConfig = &config;
    chest->time = config.openTime;
    const int count = random.Range(config.min, config.max);
    // Chests before the fixed tutorial chest hold placeholders.
    const bool randomItems = questsClaimed > FisherClock::TUTORIAL_QUEST;
    for (int i = 0; i < count; ++i) chest->items.push_back(randomItems ? globalConfig->GetRandomItem(random) : 0);
    AddChest(chest, true);
    SaveChests();
}

PlayerChestPtr PlayerState::PurchaseChest(const ChestConfig& config, IRandomSource& random) {
    if (!HasPearlResource(config.purchasePrice)) return nullptr;
    // The pearls and the chest reach the disk as one commit: a crash or a failed write never
    // costs the pearls without the chest, nor gives the chest for free.
    const CommitScope commit = SaveTogether();
    SpendPearlResource(config.purchasePrice);
    auto chest = std::make_shared<PlayerChest>();
    chest->chestConfig = &config;
    chest->time = 0;
    const int count = config.min >= config.max ? config.min : random.Range(config.min, config.max);
    for (int i = 0; i < count; ++i) chest->items.push_back(globalConfig->GetRandomItem(random));
    AddChest(chest, true);
    SaveChests();
    return chest;
}

double PlayerState::GetMoneyBoxReward(const PlayerChest& box) const {
    if (box.chestConfig == nullptr) return 0;
    const float time = services.settings->GetFloat("money_box_reward_timelength", DEFAULT_MONEY_BOX_SECONDS);
    return GetRewardOfTime(time) * box.chestConfig->value;
}

double PlayerState::ClaimMoneyBox(const PlayerChestPtr& box, int bonus) {
    // A box already claimed (a second tap, a video ending after the box went) pays nothing more.
    if (!HoldsChest(box)) return 0;
    const PlayerChestPtr held = box;
    const double paid = GetMoneyBoxReward(*held) * bonus;
    RewardMainResource(paid);
    RemoveChest(held);
    return paid;
}

int PlayerState::OpenPearlChest(const PlayerChestPtr& chest, IRandomSource& random) {
    if (!HoldsChest(chest) || chest->chestConfig == nullptr) return 0;
    const PlayerChestPtr paid = chest;
    const ChestConfig& c = *paid->chestConfig;
    const int pearls = random.Range(c.min, c.max + 1);
    RemoveChest(paid);
    RewardPearlResource(pearls);
    return pearls;
}

bool PlayerState::OpenChest(const PlayerChestPtr& chest, int cost) {
    if (!HasPearlResource(cost)) return false;
    // The price, the items and the chest's removal reach the disk as one commit: never items
    // unpaid, never pearls without the items.
    const CommitScope commit = SaveTogether();
    if (cost > 0) SpendPearlResource(cost);
    ClaimChest(chest);
    return true;
}

void PlayerState::FinishChestOpening(PlayerChest& chest) {
    chestObservers.Notify([&chest](IChestObserver& o) { o.OnChestClaim(chest); });
}

}  // namespace ruvi
