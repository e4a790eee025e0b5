/*
 * Answers what a player would do next from a read-only look at the player state, and leaves the
 * doing to the caller. The methods keep nothing between calls, so times such as how long a level
 * has been complete come in as arguments. The shopping choices scan the config or the owned items
 * and return a pointer into them, null when nothing fits; the rest are plain tests on counters and
 * flags.
 */
#include "sim/play_policy.h"

#include "state/player_state.h"

namespace ruvi {

namespace {

// Items are compared by what their next level would cost: a dearer, higher item is stronger.
long long ItemStrength(const PlayerState& state, const ItemConfig& item) {
    const ItemState owned = state.GetItemState(item);
    // The level sits above the low 32 bits, so the price only decides between equal levels as long
    // as it stays below 2^32: level 2 at price 10 gives 8589934602 and beats level 1 at price 1000
    // with 4294968296.
    return (static_cast<long long>(owned.level) << 32) + item.price;
}

}  // namespace

bool PlayPolicy::IsOffered(const PlayerState& state, const UpgradeConfig& line) {
    return state.IsUpgradeOffered(line);
}

const UpgradeConfig* PlayPolicy::CheapestUpgrade(const PlayerState& state) {
    const UpgradeConfig* cheapest = nullptr;
    double cheapestPrice = 0;
    for (const UpgradeConfig& line : state.globalConfig->upgrades) {
        if (!IsOffered(state, line)) continue;
        const double price = state.GetUpgradePrice(line);
        // The strict comparison keeps the earlier line when two cost the same, so the choice
        // follows the config's order.
        if (price <= state.mainResource && (cheapest == nullptr || price < cheapestPrice)) {
            cheapest = &line;
            cheapestPrice = price;
        }
    }
    return cheapest;
}

const TeamMemberConfig* PlayPolicy::CheapestMember(const PlayerState& state) {
    const TeamMemberConfig* cheapest = nullptr;
    for (const TeamMemberConfig& member : state.globalConfig->members) {
        if (state.bestLevel < member.minLevel || !state.CanPurchaseMember(member)) continue;
        if (cheapest == nullptr || state.GetMemberPrice(member) < state.GetMemberPrice(*cheapest)) cheapest = &member;
    }
    return cheapest;
}

const ItemConfig* PlayPolicy::ItemToLevelUp(const PlayerState& state) {
    // Takes the first item that qualifies in the map's order, not the strongest or the cheapest.
    for (const auto& [item, owned] : state.itemsStates) {
        if (owned.level >= PlayerState::MAX_ITEM_LEVEL) continue;
        if (owned.count >= state.GetItemNextLevelCount(*item) && state.HasPearlResource(state.GetItemPrice(*item))) {
            return item;
        }
    }
    return nullptr;
}

std::pair<const ItemConfig*, int> PlayPolicy::ItemToEquip(const PlayerState& state) {
    const ItemConfig* best = nullptr;
    for (const auto& [item, owned] : state.itemsStates) {
        if (owned.level < 1 || state.IsEquipedItem(*item)) continue;
        if (best == nullptr || ItemStrength(state, *item) > ItemStrength(state, *best)) best = item;
    }
    if (best == nullptr) return {nullptr, -1};
    int weakest = -1;
    for (int slot = 0; slot < PlayerState::SLOT_COUNT; ++slot) {
        const ItemConfig* equipped = state.itemSlots[static_cast<std::size_t>(slot)];
        // An empty slot ends the search at once, even when weaker items were seen in the slots
        // before it.
        if (equipped == nullptr) return {best, slot};
        if (weakest < 0 ||
            ItemStrength(state, *equipped) < ItemStrength(state, *state.itemSlots[static_cast<std::size_t>(weakest)])) {
            weakest = slot;
        }
    }
    // Reached only with every slot filled, so the weakest one can be dereferenced. An equally
    // strong item does not replace it, which keeps two equals from swapping places on each call.
    if (ItemStrength(state, *state.itemSlots[static_cast<std::size_t>(weakest)]) < ItemStrength(state, *best)) {
        return {best, weakest};
    }
    return {nullptr, -1};
}

bool PlayPolicy::ShouldClaimQuest(const PlayerState& state) {
    return state.questsSolved > state.questsClaimed;
}

QuestChore PlayPolicy::ChoreFor(const PlayerState& state) {
    const QuestConfig* quest = state.GetQuest();
    // Besides a missing quest, this covers a solved one whose claim is still open, so no chore is
    // done twice for it.
    if (quest == nullptr || state.questsSolved != state.questsClaimed) return QuestChore::NONE;
    switch (quest->questType) {
        case QuestType::RATE:
            return QuestChore::RATE;
        case QuestType::FACEBOOK:
        case QuestType::ROULETTE:
        case QuestType::HOME:
        case QuestType::BOOST:
        case QuestType::MAP:
            return quest->canSkip ? QuestChore::SKIP : QuestChore::NONE;
        default:
            return QuestChore::NONE;
    }
}

bool PlayPolicy::ShouldSpinForQuest(const PlayerState& state) {
    const QuestConfig* quest = state.GetQuest();
    return quest != nullptr && quest->questType == QuestType::SPIN;
}

bool PlayPolicy::ShouldEmptyFishnet(const PlayerState& state) {
    // The income test keeps out a net that earns nothing: with value and maximum both 0 the second
    // test alone would call it full.
    return state.netIncome > 0 && state.netValue >= state.netMax;
}

bool PlayPolicy::ShouldRetryBoss(const PlayerState& state) {
    return !state.isLevelComplete && state.GetWave().isBoss && state.bossCurrentTime <= 0 && state.bossFish == nullptr;
}

bool PlayPolicy::ShouldTravel(const PlayerState& state, float completeForSeconds) {
    return state.isLevelComplete && completeForSeconds >= TRAVEL_DELAY;
}

bool PlayPolicy::IsAscentWorthTaking(const PlayerState& state, float secondsSinceTravel) {
    // Both limits count as reached when met exactly: 1800 seconds without travel and a gain of 3
    // are enough.
    return secondsSinceTravel >= STALL_SECONDS && state.CanAscend() && state.GetAscentGain() >= ASCENT_GAIN;
}

}  // namespace ruvi
