/*
 * Checks a filled GlobalConfig for values and references that would not work in play, and looks
 * for the picture files it names. CheckContentRules builds a short-lived RuleChecker, which runs
 * one group of checks per content file that was read and appends to the caller's problem list. The
 * checks funnel through Fail, which keeps one problem per file and JSON path, counting those found
 * while reading. Rules that span two files test that the other file was read, or rely on its list
 * being empty, so that one broken file does not cause a flood of follow-up problems.
 * CheckArtPresent stands apart and writes to the list directly.
 */
#include "state/content/content_rules.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "state/content/content_enums.h"

namespace ruvi {

namespace {

// Has to stay above TUTORIAL_CHEST: four chests are the fewest that make index 3 exist.
constexpr size_t MIN_CHESTS = 4;
constexpr size_t TUTORIAL_CHEST = 3;
constexpr size_t MIN_TUTORIALS = 9;
constexpr size_t MIN_MEMBERS = 2;  // the team tutorial opens member 1
constexpr double MAX_CYCLE_GROWTH = 1e6;
constexpr float MAX_AWAY_HOURS = 168;

// Builds the JSON path of a list entry: At("levels", 3) gives "/levels/3".
std::string At(const std::string& list, size_t index) { return fmt::format("/{}/{}", list, index); }

// Gives a count with its valid indexes: 5 and "maps" become "5 maps (0..4)". Zero has its own
// wording because count - 1 would wrap around in size_t.
std::string Count(size_t count, const char* what) {
    return count == 0 ? fmt::format("no {}", what) : fmt::format("{} {} (0..{})", count, what, count - 1);
}

class RuleChecker {
public:
    // Seeds `reported` with the problems already in the list, so it must be built after reading.
    // Matching is on the exact path: a problem at "/levels/3" does not silence one at
    // "/levels/3/mapNumber".
    RuleChecker(const GlobalConfig& root, const ContentReadStatus& read, std::vector<ContentProblem>& found)
        : config(root), status(read), problems(found) {
        for (const ContentProblem& problem : problems) reported.emplace(problem.file, problem.place);
    }

    // A file that was not read leaves its lists empty, and checking them would add misleading "at
    // least one is needed" problems on top of the real one.
    void CheckAll() {
        if (status.WasRead(WORLD_FILE)) CheckWorld();
        if (status.WasRead(FISHES_FILE)) CheckFishes();
        if (status.WasRead(LEVELS_FILE)) CheckLevels();
        if (status.WasRead(UPGRADES_FILE)) CheckUpgrades();
        if (status.WasRead(MEMBERS_FILE)) CheckMembers();
        if (status.WasRead(ITEMS_FILE)) CheckItems();
        if (status.WasRead(CHESTS_FILE)) CheckChests();
        if (status.WasRead(QUESTS_FILE)) CheckQuests();
        if (status.WasRead(DAYS_FILE)) CheckDays();
        if (status.WasRead(BOOSTS_FILE)) CheckBoosts();
        if (status.WasRead(TUTORIALS_FILE)) CheckTutorials();
    }

private:
    // One problem per place: a field that could not be read keeps its default, which says nothing.
    void Fail(const char* file, std::string place, std::string rule) {
        // The first rule broken at a place wins, so the order of checks decides which message the
        // designer sees. The place is copied into the set here, which leaves the original free to
        // be moved on the next line.
        if (!reported.emplace(file, place).second) return;
        problems.push_back({file, std::move(place), std::move(rule)});
    }

    // The bound itself passes. Value and minimum must have the same type for Number to be deduced,
    // hence 0, 0.0f or 0.0 at the calls, depending on the field.
    template <typename Number>
    void AtLeast(const char* file, const std::string& place, Number value, Number minimum) {
        if (value < minimum) Fail(file, place, fmt::format("must be at least {}, found {}", minimum, value));
    }

    // Zero fails here, unlike in AtLeast with a minimum of 0. The negated comparison also makes a
    // NaN fail.
    template <typename Number>
    void Positive(const char* file, const std::string& place, Number value) {
        if (!(value > Number{0})) Fail(file, place, fmt::format("must be greater than 0, found {}", value));
    }

    void TextKey(const char* file, const std::string& place, const std::string& key) {
        if (key.empty()) Fail(file, place, "text key must not be empty");
    }

    // Saves key records by id, so two records with one id would share a saved state.
    template <typename Record, typename IdOf>
    void UniqueIds(const char* file, const char* list, const std::vector<Record>& records, IdOf idOf,
                   const char* field = "id") {
        std::map<int, size_t> first;
        for (size_t i = 0; i < records.size(); ++i) {
            const int id = idOf(records[i]);
            // emplace leaves an existing entry alone, so each repeat is reported against the first
            // use: ids 5, 7, 5 in items give a problem at "/items/2/id" that points to "/items/0".
            const auto [earlier, inserted] = first.emplace(id, i);
            if (!inserted) {
                Fail(file, At(list, i) + "/" + field,
                     fmt::format("{} {} is used again (first at {}); {} must be unique", field, id,
                                 At(list, earlier->second), field));
            }
        }
    }

    // A weighted draw needs weights that are not negative and not all zero.
    template <typename Record, typename WeightOf>
    void DrawWeights(const char* file, const char* list, const std::vector<Record>& records, WeightOf weightOf,
                     const char* what) {
        double sum = 0;
        for (size_t i = 0; i < records.size(); ++i) {
            const float weight = weightOf(records[i]);
            // A negative weight is reported by itself and kept out of the sum, so it cannot cancel
            // out valid weights: 2 and -5 give one problem, not two.
            if (weight < 0) Fail(file, At(list, i) + "/weight", fmt::format("must not be negative, found {}", weight));
            else sum += weight;
        }
        // An empty list passes here; whether a list may be empty is for the caller to decide.
        if (!records.empty() && !(sum > 0)) {
            Fail(file, fmt::format("/{}", list), fmt::format("weights must have a positive sum: {} are drawn by weight", what));
        }
    }

    void CheckWorld() {
        if (config.boats.empty()) Fail(WORLD_FILE, "/boats", "at least one boat is needed: boat level 0 sails it");
        if (config.backgrounds.empty()) Fail(WORLD_FILE, "/backgrounds", "at least one background is needed, one per map number");
        if (config.maps.empty()) Fail(WORLD_FILE, "/maps", "at least one map is needed, one per map number");
        for (size_t i = 0; i < config.boats.size(); ++i) Positive(WORLD_FILE, At("boats", i) + "/width", config.boats[i].width);
        // Together with the next check this enforces swimingBottomLine < swimingLine < waterLine.
        // Equal values fail, so both bands between the lines have some height.
        if (!(config.swimingBottomLine < config.swimingLine)) {
            Fail(WORLD_FILE, "/swimingBottomLine",
                 fmt::format("must be below swimingLine ({} is not below {})", config.swimingBottomLine, config.swimingLine));
        }
        if (!(config.swimingLine < config.waterLine)) {
            Fail(WORLD_FILE, "/swimingLine",
                 fmt::format("must be below waterLine ({} is not below {})", config.swimingLine, config.waterLine));
        }
        // The economy block is optional in the file, but its rules run either way, so the starting
        // values in EconomyConfig must satisfy them as well.
        CheckEconomy();
    }

    void CheckEconomy() {
        const EconomyConfig& economy = config.economy;
        // Lives grow as a power of the cycle: below 1 later cycles would be easier, and a steep
        // factor would pass the largest number a double holds within a few hundred cycles.
        InRange(WORLD_FILE, "/economy/cycleGrowth", economy.cycleGrowth, 1.0, MAX_CYCLE_GROWTH,
                "lives and pay grow by it every cycle");
        Positive(WORLD_FILE, "/economy/ascentRate", economy.ascentRate);
        AtLeast(WORLD_FILE, "/economy/ascentMinGain", economy.ascentMinGain, 0.0);
        AtLeast(WORLD_FILE, "/economy/incomeFishPerSecond", economy.incomeFishPerSecond, 0.0);
        AtLeast(WORLD_FILE, "/economy/bossLivesInGoalFish", economy.bossLivesInGoalFish, 0.0);
        AtLeast(WORLD_FILE, "/economy/bossPearls", economy.bossPearls, 0);
        InRange(WORLD_FILE, "/economy/awayHours", economy.awayHours, 0.0f, MAX_AWAY_HOURS,
                "a longer absence pays no more");
    }

    // Both ends are allowed: a cycleGrowth of 1.0 passes and 0.99 fails. `why` is shown in
    // brackets after the range, to tell the designer the reason for the limit.
    template <typename Number>
    void InRange(const char* file, const std::string& place, Number value, Number low, Number high, const char* why) {
        if (!(value >= low && value <= high)) {
            Fail(file, place, fmt::format("must be from {} to {} ({}), found {}", low, high, why, value));
        }
    }

    // Normal and boss fish obey the same rules; `list` is the JSON key, so the paths point into
    // the right one of the two arrays.
    void CheckFishList(const char* list, const std::vector<FishTemplate>& fishes) {
        for (size_t i = 0; i < fishes.size(); ++i) {
            const FishTemplate& fish = fishes[i];
            const std::string place = At(list, i);
            Positive(FISHES_FILE, place + "/lives", fish.fishConfig.lives);
            Positive(FISHES_FILE, place + "/size", fish.size);
            Positive(FISHES_FILE, place + "/colliderRadius", fish.colliderRadius);
            Positive(FISHES_FILE, place + "/speed", fish.speed);
            AtLeast(FISHES_FILE, place + "/reputation", fish.fishConfig.reputation, 0);
            TextKey(FISHES_FILE, place + "/fishName", fish.fishConfig.fishName);
            TextKey(FISHES_FILE, place + "/fishDesc", fish.fishConfig.fishDesc);
        }
    }

    void CheckFishes() {
        if (config.fishes.empty()) Fail(FISHES_FILE, "/fishes", "at least one fish is needed");
        CheckFishList("fishes", config.fishes);
        CheckFishList("bossFishes", config.bossFishes);
        // Bosses are required only if some wave asks for one. If the levels were not read,
        // config.levels is empty and no boss is demanded.
        bool hasBossWave = false;
        for (const LevelConfig& level : config.levels) {
            for (const WaveConfig& wave : level.waves) hasBossWave = hasBossWave || wave.isBoss;
        }
        if (hasBossWave && config.bossFishes.empty()) {
            Fail(FISHES_FILE, "/bossFishes", "at least one boss is needed: levels.json has boss waves");
        }
    }

    void CheckLevels() {
        if (config.levels.empty()) Fail(LEVELS_FILE, "/levels", "at least one level is needed");
        for (size_t i = 0; i < config.levels.size(); ++i) {
            const LevelConfig& level = config.levels[i];
            const std::string place = At("levels", i);
            // Without world.json both lists would be empty and each level's map number would look
            // wrong.
            if (status.WasRead(WORLD_FILE)) {
                // A map number indexes both lists, so the shorter one sets the limit: with 3 maps
                // and 2 backgrounds, numbers 0 and 1 pass and 2 fails. The message gives both
                // counts to show which list is short.
                const size_t maps = std::min(config.maps.size(), config.backgrounds.size());
                if (level.mapNumber < 0 || static_cast<size_t>(level.mapNumber) >= maps) {
                    Fail(LEVELS_FILE, place + "/mapNumber",
                         fmt::format("map number {} is out of range: world.json has {} and {}", level.mapNumber,
                                     Count(config.maps.size(), "maps"), Count(config.backgrounds.size(), "backgrounds")));
                }
            }
            if (level.waves.empty()) Fail(LEVELS_FILE, place + "/waves", "a level needs at least one wave");
            for (size_t j = 0; j < level.waves.size(); ++j) CheckWave(level.waves[j], fmt::format("{}/waves/{}", place, j));
        }
    }

    // `place` is the path of the wave, such as "/levels/3/waves/2". Checks on the wave alone come
    // first; those on goalFish come last, because they need the fish lists and matching weights.
    void CheckWave(const WaveConfig& wave, const std::string& place) {
        const bool fishesRead = status.WasRead(FISHES_FILE);
        if (wave.fishes.empty()) Fail(LEVELS_FILE, place + "/fishes", "a wave needs at least one fish kind to spawn");
        for (size_t k = 0; k < wave.fishes.size(); ++k) {
            const int index = wave.fishes[k];
            // The sign is tested before the cast to size_t, which would turn a negative index into
            // a huge one.
            if (fishesRead && (index < 0 || static_cast<size_t>(index) >= config.fishes.size())) {
                Fail(LEVELS_FILE, fmt::format("{}/fishes/{}", place, k),
                     fmt::format("fish index {} is out of range: fishes.json has {}", index,
                                 Count(config.fishes.size(), "fishes")));
            }
        }
        // Weights pair with fish kinds by position. The result is kept because the spawn check
        // below indexes both lists with the same k.
        const bool weightsMatch = wave.fishWeights.size() == wave.fishes.size();
        if (!weightsMatch) {
            Fail(LEVELS_FILE, place + "/fishWeights",
                 fmt::format("has {} weights but fishes has {} entries; each fish kind needs one weight",
                             wave.fishWeights.size(), wave.fishes.size()));
        }
        double sum = 0;
        for (size_t k = 0; k < wave.fishWeights.size(); ++k) {
            const float weight = wave.fishWeights[k];
            if (weight < 0) {
                Fail(LEVELS_FILE, fmt::format("{}/fishWeights/{}", place, k),
                     fmt::format("weight must not be negative, found {}", weight));
            } else {
                sum += weight;
            }
        }
        // If the lengths also differ, this has the same place as the problem above and Fail drops
        // it, so the length message is the one shown.
        if (!wave.fishWeights.empty() && !(sum > 0)) {
            Fail(LEVELS_FILE, place + "/fishWeights", "weights must have a positive sum: fish are drawn by weight");
        }

        AtLeast(LEVELS_FILE, place + "/goalCount", wave.goalCount, 1);
        // Values below 1 are already reported by the check above, so between them a boss wave is
        // held to exactly 1.
        if (wave.isBoss && wave.goalCount > 1) {
            Fail(LEVELS_FILE, place + "/goalCount",
                 fmt::format("a boss wave brings one boss, so goalCount must be 1, found {}", wave.goalCount));
        }
        // Without the fish lists neither the range of goalFish nor the spawn check means anything.
        if (!fishesRead) return;
        // goalFish counts in a different list depending on the wave: 2 is the third boss in a boss
        // wave and the third normal fish otherwise.
        const std::vector<FishTemplate>& goals = wave.isBoss ? config.bossFishes : config.fishes;
        if (wave.goalFish < 0 || static_cast<size_t>(wave.goalFish) >= goals.size()) {
            Fail(LEVELS_FILE, place + "/goalFish",
                 fmt::format("{} index {} is out of range: fishes.json has {}", wave.isBoss ? "boss" : "fish",
                             wave.goalFish, Count(goals.size(), wave.isBoss ? "bossFishes" : "fishes")));
            return;
        }
        // For a boss wave goalFish indexes bossFishes while wave.fishes indexes fishes, so
        // comparing them would be meaningless. With unequal lengths, fishWeights[k] could run past
        // its end.
        if (wave.isBoss || !weightsMatch) return;
        bool spawns = false;
        for (size_t k = 0; k < wave.fishes.size(); ++k) {
            // A zero weight counts as not spawning: with fishes 1 and 4, weights 3 and 0, a goal
            // of 4 fails. If a kind is listed twice, one positive weight is enough.
            spawns = spawns || (wave.fishes[k] == wave.goalFish && wave.fishWeights[k] > 0);
        }
        if (!spawns) {
            Fail(LEVELS_FILE, place + "/goalFish",
                 fmt::format("goal fish {} never spawns in this wave: it must be among fishes with a positive weight",
                             wave.goalFish));
        }
    }

    void CheckUpgrades() {
        UniqueIds(UPGRADES_FILE, "upgrades", config.upgrades, [](const UpgradeConfig& u) { return u.id; });
        const bool worldRead = status.WasRead(WORLD_FILE);
        const size_t boats = config.boats.size();
        for (size_t i = 0; i < config.upgrades.size(); ++i) {
            const UpgradeConfig& upgrade = config.upgrades[i];
            const std::string place = At("upgrades", i);
            TextKey(UPGRADES_FILE, place + "/upgradeName", upgrade.upgradeName);
            Positive(UPGRADES_FILE, place + "/price", upgrade.price);
            Positive(UPGRADES_FILE, place + "/grow", upgrade.grow);
            AtLeast(UPGRADES_FILE, place + "/maxValue", upgrade.maxValue, 0);
            AtLeast(UPGRADES_FILE, place + "/boatLevel", upgrade.boatLevel, 0);
            // Boat levels are indexes into boats, so with 3 boats level 2 passes and 3 fails.
            // Negative levels are left to the check above, and an empty boat list is reported
            // under world.json.
            if (worldRead && boats > 0 && upgrade.boatLevel >= 0 && static_cast<size_t>(upgrade.boatLevel) >= boats) {
                Fail(UPGRADES_FILE, place + "/boatLevel",
                     fmt::format("boat level {} is never reached: world.json has {}", upgrade.boatLevel,
                                 Count(boats, "boats")));
            }
            // Level 0 is the first boat, so a NewBoat line can add at most boats - 1 levels: with
            // 3 boats, maxValue may be 1 or 2. The boats > 0 test also keeps boats - 1 from
            // wrapping around.
            if (worldRead && boats > 0 && upgrade.upgradeType == UpgradeType::NewBoat &&
                (upgrade.maxValue < 1 || static_cast<size_t>(upgrade.maxValue) > boats - 1)) {
                Fail(UPGRADES_FILE, place + "/maxValue",
                     fmt::format("a NewBoat line needs maxValue from 1 to {}: the boat level indexes the {} of "
                                 "world.json, found {}", boats - 1, Count(boats, "boats"), upgrade.maxValue));
            }
            if (upgrade.upgradeType == UpgradeType::ReducePrice || upgrade.upgradeType == UpgradeType::ReduceBoatPrice) {
                // Widening one factor before multiplying makes the product long long, so large
                // content values do not overflow int.
                const long long reduction = static_cast<long long>(upgrade.upgradeValue) * upgrade.maxValue;
                // The full discount must stay under 100: 5 × 19 = 95 passes and 5 × 20 = 100
                // fails. Zero, which the general maxValue rule allows, is refused for these two
                // types.
                if (upgrade.maxValue <= 0 || reduction >= 100) {
                    Fail(UPGRADES_FILE, place + "/maxValue",
                         fmt::format("a {} line must stop below 100% off (upgradeValue × maxValue < 100, with a "
                                     "maxValue above 0), found {} × {}", EnumToName(upgrade.upgradeType),
                                     upgrade.upgradeValue, upgrade.maxValue));
                }
            }
        }
    }

    void CheckMembers() {
        // Member 1 is the second entry, so two records are the fewest that make that index valid.
        if (config.members.size() < MIN_MEMBERS) {
            Fail(MEMBERS_FILE, "/members",
                 fmt::format("at least {} members are needed: the team tutorial opens member 1, found {}", MIN_MEMBERS,
                             config.members.size()));
        }
        UniqueIds(MEMBERS_FILE, "members", config.members, [](const TeamMemberConfig& m) { return m.id; });
        for (size_t i = 0; i < config.members.size(); ++i) {
            const TeamMemberConfig& member = config.members[i];
            const std::string place = At("members", i);
            TextKey(MEMBERS_FILE, place + "/memberName", member.memberName);
            Positive(MEMBERS_FILE, place + "/price", member.price);
            AtLeast(MEMBERS_FILE, place + "/minLevel", member.minLevel, 0);
        }
    }

    void CheckItems() {
        if (config.items.empty()) Fail(ITEMS_FILE, "/items", "at least one item is needed: chests draw items");
        UniqueIds(ITEMS_FILE, "items", config.items, [](const ItemConfig& item) { return item.id; });
        // Adds nothing for an empty list, so a missing set of items gives just the problem above.
        DrawWeights(ITEMS_FILE, "items", config.items, [](const ItemConfig& item) { return item.weight; }, "chest items");
        for (size_t i = 0; i < config.items.size(); ++i) AtLeast(ITEMS_FILE, At("items", i) + "/price", config.items[i].price, 0);
    }

    void CheckChests() {
        if (config.chests.size() < MIN_CHESTS) {
            Fail(CHESTS_FILE, "/chests",
                 fmt::format("at least {} chests are needed: index {} is the tutorial chest, found {}", MIN_CHESTS,
                             TUTORIAL_CHEST, config.chests.size()));
        } else if (config.chests[TUTORIAL_CHEST].chestConfig.type != ChestType::Items) {
            Fail(CHESTS_FILE, At("chests", TUTORIAL_CHEST) + "/type",
                 fmt::format("the tutorial chest (index {}) must be of type Items: the item tutorial opens it, found {}",
                             TUTORIAL_CHEST, EnumToName(config.chests[TUTORIAL_CHEST].chestConfig.type)));
        }
        UniqueIds(CHESTS_FILE, "chests", config.chests, [](const ChestTemplate& c) { return c.chestConfig.id; });
        DrawWeights(CHESTS_FILE, "chests", config.chests, [](const ChestTemplate& c) { return c.chestConfig.weight; },
                    "caught chests");
        for (size_t i = 0; i < config.chests.size(); ++i) {
            const ChestConfig& chest = config.chests[i].chestConfig;
            const std::string place = At("chests", i);
            AtLeast(CHESTS_FILE, place + "/min", chest.min, 0);
            // Equal ends pass. Because max is compared with min and not with 0, a negative min is
            // reported once, at its own place.
            if (chest.max < chest.min) {
                Fail(CHESTS_FILE, place + "/max", fmt::format("must be at least min ({}), found {}", chest.min, chest.max));
            }
            AtLeast(CHESTS_FILE, place + "/openTime", chest.openTime, 0.0f);
            AtLeast(CHESTS_FILE, place + "/openPrice", chest.openPrice, 0);
            // The price falls with the time left: a chest that opens at once never charges it.
            if (chest.openTime == 0 && chest.openPrice > 0) {
                Fail(CHESTS_FILE, place + "/openPrice",
                     fmt::format("a chest with no openTime opens for free at once, so its openPrice {} is never "
                                 "charged: give it an openTime or an openPrice of 0",
                                 chest.openPrice));
            }
            AtLeast(CHESTS_FILE, place + "/purchasePrice", chest.purchasePrice, 0);
            AtLeast(CHESTS_FILE, place + "/value", chest.value, 0.0);
        }
    }

    void CheckQuests() {
        // Quests are identified by `number` instead of `id`; the last argument puts that name into
        // both the path and the message.
        UniqueIds(QUESTS_FILE, "quests", config.quests, [](const QuestConfig& q) { return q.number; }, "number");
        for (size_t i = 0; i < config.quests.size(); ++i) {
            const QuestConfig& quest = config.quests[i];
            const std::string place = At("quests", i);
            Positive(QUESTS_FILE, place + "/value", quest.value);
            AtLeast(QUESTS_FILE, place + "/reward", quest.reward, 0);
            // These four types are the ones treated as having no way to advance. A further quest
            // type of that kind must be added here, or an unskippable one would pass the check and
            // block the chain.
            const bool noProgress = quest.questType == QuestType::ROULETTE || quest.questType == QuestType::HOME ||
                                    quest.questType == QuestType::BOOST || quest.questType == QuestType::MAP;
            if (noProgress && !quest.canSkip) {
                Fail(QUESTS_FILE, place + "/canSkip",
                     fmt::format("nothing advances a {} quest: it must be skippable (canSkip true) or the chain stops "
                                 "here", EnumToName(quest.questType)));
            }
        }
    }

    void CheckDays() {
        if (config.days.empty()) {
            Fail(DAYS_FILE, "/days", "at least one day is needed: the last day repeats once the chain is used up");
        }
        // Relies on dayItemIndexes having one entry per day in the same order, as the loader fills
        // both together.
        for (size_t i = 0; i < config.days.size(); ++i) {
            const DayConfig& day = config.days[i];
            const std::string place = At("days", i);
            AtLeast(DAYS_FILE, place + "/exp", day.exp, 0);
            AtLeast(DAYS_FILE, place + "/pearls", day.pearls, 0);
            AtLeast(DAYS_FILE, place + "/itemCount", day.itemCount, 0);
            const int item = status.dayItemIndexes[i];
            // An index is checked if the day gives items or if one was written at all. Count 0
            // with index -1 is a day without an item and passes; count 2 with -1 fails, and so
            // does count 0 with index 99 when there are 10 items. ResolveDayItems depends on this,
            // since it uses a non-negative index without a range check of its own.
            const bool named = day.itemCount > 0 || item != -1;
            if (named && status.WasRead(ITEMS_FILE) && (item < 0 || static_cast<size_t>(item) >= config.items.size())) {
                Fail(DAYS_FILE, place + "/item",
                     fmt::format("item index {} is out of range: items.json has {}", item, Count(config.items.size(), "items")));
            }
        }
    }

    void CheckBoosts() {
        // A price of 0 is accepted, and so is an empty boost list.
        for (size_t i = 0; i < config.boosts.size(); ++i) AtLeast(BOOSTS_FILE, At("boosts", i) + "/price", config.boosts[i].price, 0);
    }

    void CheckTutorials() {
        // Nine records cover indexes 0 to 8; further records are accepted and get the same text
        // checks.
        if (config.tutorials.size() < MIN_TUTORIALS) {
            Fail(TUTORIALS_FILE, "/tutorials",
                 fmt::format("at least {} tutorial records are needed: the tutorial flags choose indexes 0..{}, found {}",
                             MIN_TUTORIALS, MIN_TUTORIALS - 1, config.tutorials.size()));
        }
        for (size_t i = 0; i < config.tutorials.size(); ++i) {
            const TutorlConfig& tutorial = config.tutorials[i];
            const std::string place = At("tutorials", i);
            if (tutorial.texts.empty()) Fail(TUTORIALS_FILE, place + "/texts", "a tutorial needs at least one text key");
            for (size_t k = 0; k < tutorial.texts.size(); ++k) {
                // Each text has its own path, such as "/tutorials/2/texts/0", so several empty
                // keys in one tutorial are reported separately.
                TextKey(TUTORIALS_FILE, fmt::format("{}/texts/{}", place, k), tutorial.texts[k]);
            }
        }
    }

    const GlobalConfig& config;
    // Tells an empty list in a file that was read, which can be a fault, from a list that is empty
    // because its file was not read.
    const ContentReadStatus& status;
    std::vector<ContentProblem>& problems;
    // File and JSON path of each problem so far. Fail updates it along with `problems`, so new
    // checks should report through Fail and not push to the list themselves.
    std::set<std::pair<std::string, std::string>> reported;
};

}  // namespace

void CheckContentRules(const GlobalConfig& config, const ContentReadStatus& status,
                       std::vector<ContentProblem>& problems) {
    RuleChecker(config, status, problems).CheckAll();
}

void CheckArtPresent(const std::vector<ArtReference>& art, const std::filesystem::path& artDir,
                     std::vector<ContentProblem>& problems) {
    // Remembers the answer per picture name, so a picture used by many records is looked up on
    // disk once, yet each record that names a missing one gets its own problem.
    std::map<std::string, bool> present;
    for (const ArtReference& reference : art) {
        const std::filesystem::path file = artDir / (reference.name + ".svg");
        auto [known, inserted] = present.emplace(reference.name, false);
        if (inserted) {
            std::error_code error;
            // The error_code overload reports a failed lookup as false instead of throwing, so a
            // path that cannot be examined counts as missing.
            known->second = std::filesystem::is_regular_file(file, error);
        }
        if (!known->second) {
            problems.push_back({reference.file, reference.place,
                                fmt::format("art \"{}\" is missing: no file {}", reference.name, file.string())});
        }
    }
}

}  // namespace ruvi
