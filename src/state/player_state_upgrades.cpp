// Purchases and levels: upgrade lines bought with money, team members hired with pearls, items
// levelled with copies and equipped into the four slots.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "state/player_state.h"

namespace ruvi {

namespace {

// 2 raised to an item level: the copies, and the price factor, of the next level.
int PowerOfTwo(int level) {
    // The bound keeps the shift within an int; RestoreState clamps saved levels and UpgradeItem
    // stops at the same maximum. Level 3 gives 8.
    assert(level >= 0 && level <= PlayerState::MAX_ITEM_LEVEL);
    return 1 << level;
}

}  // namespace

int PlayerState::GetUpgradeLevel(const UpgradeConfig& upgrade) const {
    const int* level = purchasedUpgrades.Find(&upgrade);
    return level != nullptr ? *level : 0;
}

// Grows geometrically with the level already bought: price 100, grow 1.5, level 2 and a factor of
// 0.9 give 100 * 2.25 * 0.9 = 202.5.
double PlayerState::GetUpgradePrice(const UpgradeConfig& upgrade) const {
    const double factor =
        upgrade.upgradeType == UpgradeType::ReduceBoatPrice ? upgradeBoatPriceReduction : upgradePriceReduction;
    return upgrade.price * std::pow(static_cast<double>(upgrade.grow), GetUpgradeLevel(upgrade)) * factor;
}

bool PlayerState::CanPurchaseUpgrade(const UpgradeConfig& upgrade) const {
    return GetUpgradePrice(upgrade) <= mainResource;
}

// A maxValue of 0 means no limit. With 5, the line is offered at levels 0 to 4 and disappears once
// 5 is bought.
bool PlayerState::IsUpgradeOffered(const UpgradeConfig& line) const {
    return line.boatLevel <= boatLevel && (line.maxValue == 0 || GetUpgradeLevel(line) < line.maxValue);
}

bool PlayerState::HasAvailableUpgrade() const {
    const bool skipMaxed = globalConfig->economy.markSkipsMaxedLines;
    for (const UpgradeConfig& line : globalConfig->upgrades) {
        // The setting decides whether a line already at its maximum can still make this true.
        const bool offered = skipMaxed ? IsUpgradeOffered(line) : line.boatLevel <= boatLevel;
        if (offered && CanPurchaseUpgrade(line)) return true;
    }
    return false;
}

void PlayerState::PurchaseUpgrade(const UpgradeConfig& upgrade) {
    // Fixed before the level rises, as the next level costs more. A purchase the player can't
    // afford returns without a message or any change.
    const double price = GetUpgradePrice(upgrade);
    if (price > mainResource) return;
    const CommitScope commit = SaveTogether();  // the money and the level, or neither
    SpendMainResource(price);
    purchasedUpgrades.Set(&upgrade, GetUpgradeLevel(upgrade) + 1);
    SaveUpgrades();
    // Has to follow the Set above, because the stat is rebuilt from purchasedUpgrades; observers
    // then read the new value.
    RecalculateByUpgrade(upgrade.upgradeType);
    // A new boat registers itself while the old one is told; the list walk allows that.
    upgradeObservers.Notify([&](IUpgradeObserver& o) { o.OnUpgrade(upgrade.upgradeType); });
}

// A default member has one level without any stored record, so a stored 2 reads as 3 for them and
// as 2 for others.
int PlayerState::GetMemberLevel(const TeamMemberConfig& member) const {
    const int* stored = membersStates.Find(&member);
    return (stored != nullptr ? *stored : 0) + (member.isDefault ? 1 : 0);
}

// The growth is cut to a whole number: at level 3, 1.8 cubed is 5.832 and counts as 5, so a base
// price of 10 becomes 50.
int PlayerState::GetMemberPrice(const TeamMemberConfig& member) const {
    // Truncated before the multiplication; past the largest int the price stays out of reach
    // instead of wrapping round.
    const double growth = std::trunc(std::pow(1.8, GetMemberLevel(member)));
    const double price = member.price * growth;
    return price < std::numeric_limits<int>::max() ? static_cast<int>(price) : std::numeric_limits<int>::max();
}

bool PlayerState::CanPurchaseMember(const TeamMemberConfig& member) const {
    return pearlResource >= GetMemberPrice(member);
}

void PlayerState::PurchaseMember(const TeamMemberConfig& member) {
    const int price = GetMemberPrice(member);
    if (pearlResource < price) return;
    const CommitScope commit = SaveTogether();
    SpendPearlResource(price);
    // Uses the stored number and not GetMemberLevel, which would write a default member's extra
    // level into the record and count it twice.
    const int* stored = membersStates.Find(&member);
    membersStates.Set(&member, (stored != nullptr ? *stored : 0) + 1);
    SaveMembers();
    memberObservers.Notify([](IMemberObserver& o) { o.OnUpgradeMember(); });
    // Every effect is recalculated and announced separately, so a member with two effects notifies
    // the upgrade observers twice.
    for (const UpgradeData& effect : member.upgrades) {
        RecalculateByUpgrade(effect.upgradeType);
        upgradeObservers.Notify([&](IUpgradeObserver& o) { o.OnUpgrade(effect.upgradeType); });
    }
}

void PlayerState::AddItem(int itemIndex) {
    assert(itemIndex >= 0 && itemIndex < static_cast<int>(globalConfig->items.size()));
    AddItem(globalConfig->items[static_cast<size_t>(itemIndex)]);
}

// The first copy creates a record at level 0 with a count of 1; later copies raise only the count.
// Levels change in UpgradeItem.
void PlayerState::AddItem(const ItemConfig& item) {
    if (ItemState* owned = itemsStates.Find(&item)) {
        ++owned->count;
    } else {
        itemsStates.Set(&item, ItemState{0, 1});
    }
    SaveItems();
}

ItemState PlayerState::GetItemState(const ItemConfig& itemConfig) const {
    const ItemState* owned = itemsStates.Find(&itemConfig);
    return owned != nullptr ? *owned : ItemState{};
}

// An item not yet owned needs 1 copy, the same as an owned one at level 0.
int PlayerState::GetItemNextLevelCount(const ItemConfig& itemConfig) const {
    const ItemState* owned = itemsStates.Find(&itemConfig);
    return owned != nullptr ? PowerOfTwo(owned->level) : 1;
}

// Doubles with each level: a base price of 5 at level 3 costs 5 * 8 = 40 pearls.
int PlayerState::GetItemPrice(const ItemConfig& itemConfig) const {
    const ItemState* owned = itemsStates.Find(&itemConfig);
    if (owned == nullptr) return itemConfig.price;
    // Past the largest int the price is out of reach anyway; it must not wrap round to a bargain.
    const long long price = static_cast<long long>(itemConfig.price) * PowerOfTwo(owned->level);
    return static_cast<int>(std::min<long long>(price, std::numeric_limits<int>::max()));
}

// Uses up copies but takes no pearls; LevelUpItem charges those. At level 2 with 5 copies, 4 are
// used and the item goes to level 3 with 1 left.
void PlayerState::UpgradeItem(const ItemConfig& item) {
    const ItemState* owned = itemsStates.Find(&item);
    if (owned == nullptr || owned->level >= MAX_ITEM_LEVEL) return;
    const int needed = GetItemNextLevelCount(item);  // at the old level
    if (owned->count < needed) return;
    itemsStates.Set(&item, ItemState{owned->level + 1, owned->count - needed});
    SaveItems();
    for (const UpgradeData& effect : item.upgrades) RecalculateByUpgrade(effect.upgradeType);
    itemObservers.Notify([&](IItemObserver& o) { o.OnItemUpgrade(item); });
}

// Covers every condition on which UpgradeItem would turn back, so LevelUpItem does not spend
// pearls on a level that is then refused.
bool PlayerState::CanLevelUpItem(const ItemConfig& item) const {
    const ItemState* owned = itemsStates.Find(&item);
    return owned != nullptr && owned->level < MAX_ITEM_LEVEL && owned->count >= GetItemNextLevelCount(item) &&
           HasPearlResource(GetItemPrice(item));
}

bool PlayerState::LevelUpItem(const ItemConfig& item) {
    if (!CanLevelUpItem(item)) return false;
    const CommitScope commit = SaveTogether();  // the pearls and the item's level, or neither
    // Paid before the upgrade because the price follows the current level; afterwards it would be
    // twice as high.
    SpendPearlResource(GetItemPrice(item));
    UpgradeItem(item);
    return true;
}

// A null item empties the slot. Everything is recalculated because the item leaving the slot may
// have touched other stats than the one entering it.
void PlayerState::EquipItem(const ItemConfig* itemConfig, int slot) {
    assert(slot >= 0 && slot < SLOT_COUNT);
    itemSlots[static_cast<size_t>(slot)] = itemConfig;
    SaveSlots();
    CalculateAll();
    slotObservers.Notify([&](ISlotObserver& o) { o.OnSlot(slot); });
}

bool PlayerState::IsEquipedItem(const ItemConfig& item) const {
    for (const ItemConfig* equipped : itemSlots) {
        if (equipped == &item) return true;
    }
    return false;
}

}  // namespace ruvi
