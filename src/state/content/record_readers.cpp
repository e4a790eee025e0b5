/*
 * Copies JSON fields into the content records, one function per kind of record. Each line hands
 * the reader a key and the member to fill. A missing or mistyped field is reported and leaves its
 * member unchanged, and reading goes on, so one pass gathers the problems of the whole record. The
 * keys named here also serve as the list of known fields: once the reader's Finish runs, a field
 * that no read asked for is reported as unknown.
 */
#include "state/content/record_readers.h"

namespace ruvi {

namespace {

// Members and items share this reader. It takes the "upgrades" key of the record's own object, so
// a caller must not read that key itself.
void ReadEffects(ObjectReader& reader, std::vector<UpgradeData>& effects) {
    reader.ReadObjects("upgrades", [&](ObjectReader& element, size_t) {
        // The entry is appended before its fields are read, so a broken element still takes its
        // place in the list with default values. The reference holds only for this call, because
        // the next emplace_back may move the vector's storage.
        UpgradeData& effect = effects.emplace_back();
        element.Read("upgradeType", effect.upgradeType);
        element.Read("upgradeValue", effect.upgradeValue);
        element.Read("affectType", effect.affectType);
    });
}

}  // namespace

void ReadBoat(ObjectReader& reader, BoatTemplate& boat) {
    reader.ReadArt("art", boat.art);
    reader.Read("width", boat.width);
}

// Optional excuses only absence: a field that is present with the wrong type is still reported,
// and the member keeps the value it had.
void ReadEconomy(ObjectReader& reader, EconomyConfig& economy) {
    reader.Read("cycleGrowth", economy.cycleGrowth, Presence::Optional);
    reader.Read("ascentRate", economy.ascentRate, Presence::Optional);
    reader.Read("ascentMinGain", economy.ascentMinGain, Presence::Optional);
    reader.Read("ascentKeepsCycle", economy.ascentKeepsCycle, Presence::Optional);
    reader.Read("incomeFishPerSecond", economy.incomeFishPerSecond, Presence::Optional);
    reader.Read("bossLivesInGoalFish", economy.bossLivesInGoalFish, Presence::Optional);
    reader.Read("bossPearls", economy.bossPearls, Presence::Optional);
    reader.Read("pearlChestNeedsVideo", economy.pearlChestNeedsVideo, Presence::Optional);
    reader.Read("markSkipsMaxedLines", economy.markSkipsMaxedLines, Presence::Optional);
    reader.Read("awayHours", economy.awayHours, Presence::Optional);
}

void ReadFishTemplate(ObjectReader& reader, FishTemplate& fish, bool isBoss) {
    FishConfig& config = fish.fishConfig;
    // The flag comes from the caller, and no read names it, so an "isBoss" field written on a fish
    // is reported as unknown.
    config.isBoss = isBoss;  // the list it stands in says it
    reader.ReadArt("art", fish.art);
    reader.Read("size", fish.size);
    reader.Read("colliderRadius", fish.colliderRadius);
    reader.Read("speed", fish.speed);
    reader.Read("fishName", config.fishName);
    reader.Read("fishDesc", config.fishDesc);
    reader.Read("lives", config.lives);
    reader.Read("reputation", config.reputation);
    reader.ReadArt("waveIcon", config.waveIcon);
    reader.ReadArt("healthIcon", config.healthIcon);
    reader.ReadArt("reputationIcon", config.reputationIcon);
    reader.ReadArt("reputationGrayIcon", config.reputationGrayIcon);
    reader.Read("isRare", config.isRare, Presence::Optional);
}

void ReadLevel(ObjectReader& reader, LevelConfig& level) {
    reader.Read("mapNumber", level.mapNumber);
    reader.ReadObjects("waves", [&](ObjectReader& element, size_t) {
        // Waves are added to whatever the level already holds, so the level must come in with an
        // empty list.
        WaveConfig& wave = level.waves.emplace_back();
        element.Read("fishes", wave.fishes);
        element.Read("fishWeights", wave.fishWeights);
        element.Read("goalFish", wave.goalFish);
        element.Read("goalCount", wave.goalCount);
        // Unlike on a fish, the flag is a field of the wave itself; left out, it keeps the
        // record's default.
        element.Read("isBoss", wave.isBoss, Presence::Optional);
    });
}

void ReadUpgrade(ObjectReader& reader, UpgradeConfig& upgrade) {
    reader.Read("id", upgrade.id);
    reader.Read("upgradeName", upgrade.upgradeName);
    reader.Read("upgradeType", upgrade.upgradeType);
    reader.Read("upgradeValue", upgrade.upgradeValue);
    reader.Read("affectType", upgrade.affectType);
    reader.Read("grow", upgrade.grow, Presence::Optional);
    reader.ReadArt("icon", upgrade.icon);
    reader.ReadArt("background", upgrade.background);
    reader.Read("price", upgrade.price);
    reader.Read("boatLevel", upgrade.boatLevel, Presence::Optional);
    reader.Read("maxValue", upgrade.maxValue, Presence::Optional);
}

void ReadMember(ObjectReader& reader, TeamMemberConfig& member) {
    reader.Read("id", member.id);
    reader.Read("memberName", member.memberName);
    reader.ReadArt("icon", member.icon);
    reader.ReadArt("grayIcon", member.grayIcon);
    reader.ReadArt("lockedIcon", member.lockedIcon);
    reader.Read("price", member.price);
    reader.Read("minLevel", member.minLevel);
    ReadEffects(reader, member.upgrades);
    reader.Read("isDefault", member.isDefault, Presence::Optional);
}

void ReadItem(ObjectReader& reader, ItemConfig& item) {
    reader.Read("id", item.id);
    reader.ReadArt("icon", item.icon);
    reader.Read("price", item.price);
    reader.Read("weight", item.weight);
    ReadEffects(reader, item.upgrades);
}

void ReadChest(ObjectReader& reader, ChestTemplate& chest) {
    // Only the art belongs to the template; the other fields go into the nested config.
    ChestConfig& config = chest.chestConfig;
    reader.ReadArt("art", chest.art);
    reader.Read("id", config.id);
    reader.Read("type", config.type);
    reader.Read("value", config.value);
    reader.Read("min", config.min);
    reader.Read("max", config.max);
    reader.Read("weight", config.weight);
    reader.Read("openTime", config.openTime);
    reader.Read("openPrice", config.openPrice);
    reader.Read("purchasePrice", config.purchasePrice);
    reader.Read("openMenu", config.openMenu);
    reader.ReadArt("eventIcon", config.eventIcon);
    reader.ReadArt("chestIcon", config.chestIcon);
    reader.Read("maxChests", config.maxChests, Presence::Optional);
}

void ReadQuest(ObjectReader& reader, QuestConfig& quest) {
    reader.Read("number", quest.number);
    reader.Read("questType", quest.questType);
    reader.Read("value", quest.value);
    reader.Read("reward", quest.reward);
    reader.Read("canSkip", quest.canSkip, Presence::Optional);
}

// The item's presence depends on the count, so itemCount has to be read before it.
void ReadDay(ObjectReader& reader, DayConfig& day, int& itemIndex) {
    reader.Read("exp", day.exp, Presence::Optional);
    reader.Read("pearls", day.pearls, Presence::Optional);
    reader.Read("itemCount", day.itemCount, Presence::Optional);
    // Clears any value left from the caller's earlier use, so -1 means that no index was read.
    itemIndex = -1;
    // With itemCount 2 a missing "item" is reported; with 0 it is accepted and the index stays -1.
    // The read runs in both cases, since skipping it would make Finish report a present "item" as
    // unknown.
    reader.Read("item", itemIndex, day.itemCount > 0 ? Presence::Required : Presence::Optional);
}

void ReadBoost(ObjectReader& reader, BoostConfig& boost) {
    reader.Read("boostType", boost.boostType);
    reader.Read("price", boost.price);
}

void ReadTutorial(ObjectReader& reader, TutorlConfig& tutorial) {
    reader.Read("number", tutorial.number);
    reader.Read("texts", tutorial.texts);
}

}  // namespace ruvi
