/*
 * Tests content loading from two sides. The shipped folder must load without problems and hold a
 * whole, playable game, judged by counts, order and prices. Copies of it are then broken on disk
 * and loaded again, and the reported problems are compared as text, down to the file, the JSON
 * path and the wording. LoadContent gives back a list of problems and a config that is null in the
 * broken cases, so tests check the pointer before they read from it. Many expected texts quote
 * sizes of the shipped files and must follow when those change.
 */
#include "state/content/content_loader.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "state/content/content_copy.h"
#include "state/content/map_stops.h"

namespace ruvi {
namespace {

using test::ContentCopy;

// Puts each problem on a line of its own, so the result serves both as a failure message and as a
// comparable form of the whole list. The closing line break also lets a search check where a
// message ends. An empty list gives an empty string.
std::string Describe(const std::vector<ContentProblem>& problems) {
    std::string text;
    for (const ContentProblem& problem : problems) text += problem.ToString() + "\n";
    return text;
}

// Every call reads the folders afresh and returns its own result, which must outlive any reference
// a test takes into its config.
ContentLoadResult LoadShipped() {
    return LoadContent(ContentCopy::ShippedContentDir(), ContentCopy::ShippedAssetsDir());
}

TEST(ShippedContent, LoadsWithoutProblems) {
    const ContentLoadResult result = LoadShipped();
    EXPECT_TRUE(result.problems.empty()) << Describe(result.problems);
    EXPECT_NE(result.config, nullptr);
}

TEST(ShippedContent, IsAWholeGame) {
    const ContentLoadResult result = LoadShipped();
    // Stops the test here when loading failed, since the next line dereferences the config; the
    // problems in the message then tell why.
    ASSERT_NE(result.config, nullptr) << Describe(result.problems);
    const GlobalConfig& config = *result.config;

    EXPECT_GE(config.fishes.size(), 16u);
    EXPECT_GE(config.bossFishes.size(), 5u);
    EXPECT_GE(std::count_if(config.bossFishes.begin(), config.bossFishes.end(),
                            [](const FishTemplate& boss) { return boss.fishConfig.isRare; }),
              2);
    // Fish and bosses share one set, so a picture used twice, even once by a fish and once by a
    // boss, leaves the set smaller than the two lists together.
    std::set<std::string> fishArt;
    for (const FishTemplate& fish : config.fishes) fishArt.insert(fish.art);
    for (const FishTemplate& boss : config.bossFishes) fishArt.insert(boss.art);
    EXPECT_EQ(fishArt.size(), config.fishes.size() + config.bossFishes.size()) << "every kind has its own picture";
    // Lives must rise strictly from one kind to the next, so two neighbours with equal lives fail
    // as well. Bosses are held to the same rule among themselves below, but not against the
    // ordinary fish.
    for (size_t i = 1; i < config.fishes.size(); ++i) {
        EXPECT_GT(config.fishes[i].fishConfig.lives, config.fishes[i - 1].fishConfig.lives) << "fish " << i;
    }
    for (size_t i = 1; i < config.bossFishes.size(); ++i) {
        EXPECT_GT(config.bossFishes[i].fishConfig.lives, config.bossFishes[i - 1].fishConfig.lives) << "boss " << i;
    }
    for (const FishTemplate& fish : config.fishes) EXPECT_FALSE(fish.fishConfig.isBoss) << fish.art;
    for (const FishTemplate& boss : config.bossFishes) EXPECT_TRUE(boss.fishConfig.isBoss) << boss.art;

    EXPECT_GE(config.levels.size(), 30u);
    // Gathers the distinct map numbers the levels use. Comparing their count with the maps and
    // backgrounds further down finds a map that no level visits.
    std::set<int> maps;
    for (size_t i = 0; i < config.levels.size(); ++i) {
        const LevelConfig& level = config.levels[i];
        maps.insert(level.mapNumber);
        EXPECT_GE(level.waves.size(), 3u) << "level " << i;
        EXPECT_LE(level.waves.size(), 6u) << "level " << i;
        // back() on an empty list is undefined, and the EXPECT checks above do not stop the test,
        // so this has to be an ASSERT.
        ASSERT_FALSE(level.waves.empty());
        EXPECT_TRUE(level.waves.back().isBoss) << "level " << i << " must end with its boss";
        // Leaves out the last wave, which is the boss wave. Writing j + 1 < size() rather than j <
        // size() - 1 avoids the wrap-around of an unsigned 0 - 1.
        for (size_t j = 0; j + 1 < level.waves.size(); ++j) EXPECT_FALSE(level.waves[j].isBoss) << i << "/" << j;
    }
    EXPECT_GE(maps.size(), 5u);
    EXPECT_EQ(config.backgrounds.size(), maps.size());
    EXPECT_EQ(config.maps.size(), maps.size());
    EXPECT_EQ(config.boats.size(), 3u);

    std::set<UpgradeType> types;
    // Collects the types in use, so the loop below asks for at least one line of each listed type
    // and does not mind several of the same. A type missing from that list goes unchecked.
    for (const UpgradeConfig& upgrade : config.upgrades) types.insert(upgrade.upgradeType);
    for (UpgradeType type :
         {UpgradeType::Damage, UpgradeType::FishValue, UpgradeType::NetIncome, UpgradeType::NetMax,
          UpgradeType::NetPrice, UpgradeType::BossTime, UpgradeType::CritChance, UpgradeType::CritValue,
          UpgradeType::Exp, UpgradeType::NewBoat, UpgradeType::ReducePrice}) {
        EXPECT_TRUE(types.contains(type)) << static_cast<int>(type);
    }

    EXPECT_GE(config.upgrades.size(), 12u);
    EXPECT_EQ(config.members.size(), 8u);
    EXPECT_EQ(std::count_if(config.members.begin(), config.members.end(),
                            [](const TeamMemberConfig& m) { return m.isDefault; }),
              1);
    EXPECT_EQ(config.items.size(), 16u);
    for (const ItemConfig& item : config.items) EXPECT_FALSE(item.upgrades.empty()) << item.id;
    // The positions of these chests carry meaning, so their order in the file matters and not just
    // their presence. The ASSERT guards the fixed indexes up to 3.
    ASSERT_GE(config.chests.size(), 4u);
    EXPECT_EQ(config.chests[0].chestConfig.type, ChestType::Money);
    EXPECT_EQ(config.chests[1].chestConfig.type, ChestType::Items);
    EXPECT_EQ(config.chests[2].chestConfig.type, ChestType::Pearls);
    EXPECT_EQ(config.chests[3].chestConfig.weight, 0) << "the tutorial chest is never drawn at random";

    EXPECT_GE(config.quests.size(), 40u);
    std::set<QuestType> questTypes;
    for (const QuestConfig& quest : config.quests) {
        questTypes.insert(quest.questType);
        EXPECT_GT(quest.reward, 0) << quest.number;
    }
    // The set drops repeats, so it reaches QUEST_TYPE_COUNT only when each type occurs in some
    // quest, however long the chain is.
    EXPECT_EQ(questTypes.size(), static_cast<size_t>(QUEST_TYPE_COUNT)) << "every quest type is used";
    EXPECT_EQ(config.days.size(), 7u);
    std::set<BoostType> boosts;
    for (const BoostConfig& boost : config.boosts) boosts.insert(boost.boostType);
    // Compares whole sets: a missing boost type fails, and so does an additional one, while
    // several boosts of one type pass.
    EXPECT_EQ(boosts, (std::set<BoostType>{BoostType::GOLD, BoostType::TIME, BoostType::RESTART}));
    EXPECT_GE(config.tutorials.size(), 9u);
}

// Two spawners bring about one fish a second; a fish pays lives x 0.1 at the starting fish value.
TEST(ShippedContent, FirstUpgradeIsAffordableWithinAMinute) {
    const ContentLoadResult result = LoadShipped();
    ASSERT_NE(result.config, nullptr) << Describe(result.problems);
    const GlobalConfig& config = *result.config;
    // The first wave of the first level stands for the opening minute, as its fish are what a new
    // player can catch.
    const WaveConfig& first = config.levels[0].waves[0];
    double weighted = 0;
    double weights = 0;
    for (size_t i = 0; i < first.fishes.size(); ++i) {
        // Builds the mean lives of a spawned fish, each kind counting by its weight. Kinds with 5
        // and 10 lives at weights 3 and 1 give (15 + 10) / 4 = 6.25. Entries of fishes are indexes
        // into config.fishes and share their position with fishWeights.
        weighted += first.fishWeights[i] * config.fishes[static_cast<size_t>(first.fishes[i])].fishConfig.lives;
        weights += first.fishWeights[i];
    }
    // Sixty fish a minute, each paying a tenth of its lives: mean lives of 10 would bring 60 x 0.1
    // x 10 = 60 a minute, and the cheapest upgrade would then have to cost from 15 to 60.
    const double moneyPerMinute = 60 * 0.1 * weighted / weights;
    // Starts far above a real price, so if no line belongs to the first boat the upper bound below
    // fails instead of passing unnoticed.
    double cheapest = 1e300;
    for (const UpgradeConfig& upgrade : config.upgrades) {
        // Lines of later boats are left out because a new player has just the boat of level 0 and
        // could not buy them, however cheap they are.
        if (upgrade.boatLevel == 0) cheapest = std::min(cheapest, upgrade.price);
    }
    EXPECT_LE(cheapest, moneyPerMinute);
    EXPECT_GE(cheapest, moneyPerMinute / 4) << "the first upgrade should take some fishing";
}

TEST(ShippedContent, EveryMapDrawsOneStopPerLevel) {
    const ContentLoadResult loaded = LoadShipped();
    ASSERT_NE(loaded.config, nullptr);
    const GlobalConfig& config = *loaded.config;
    // Checked first because the loop indexes mapStops by map number.
    ASSERT_EQ(config.mapStops.size(), config.maps.size());
    for (size_t map = 0; map < config.maps.size(); ++map) {
        // Counts the levels that name this map, wherever they stand in the list. The stops read
        // from the map's picture must match that number, or a level would have no place on it or a
        // stop no level.
        const auto levels = std::count_if(config.levels.begin(), config.levels.end(),
                                          [&](const LevelConfig& l) { return l.mapNumber == static_cast<int>(map); });
        EXPECT_EQ(static_cast<long>(config.mapStops[map].size()), levels) << config.maps[map];
    }
}

TEST(MapStops, AreTheStopCirclesOfThePictureInOrder) {
    const char* svg = R"(<svg><circle cx="1" cy="2" r="30"/>
        <circle class="stop" cx="300" cy="1600" r="30"/><circle r="4" cx="7.5" class="stop" cy="-2"/>
        <circle class="stops" cx="9" cy="9"/></svg>)";
    // Two circles count: the class must be exactly "stop", so the one without a class and the one
    // with "stops" drop out. The order of attributes plays no part, fractions and negative numbers
    // are kept, and the stops come in the order of the text, not sorted by position.
    EXPECT_EQ(ReadMapStops(svg), (std::vector<MapStop>{{300, 1600}, {7.5f, -2}}));
    EXPECT_TRUE(ReadMapStops("<svg/>").empty());
    // Spaces and line breaks around the attributes; names must stand alone; a bad number is
    // skipped for the next one and a missing one reads 0.
    const char* loose = R"(<svg><circle
        class = "stop" data-cx="5" cx = "4" cy="1e2"/><circlex class="stop" cx="1" cy="1"/>
        <circle class="stopper" cx="1" cy="1"/><circle class="stop" cx="a" cx="2"/></svg>)";
    // The first stop takes cx from "4", not from data-cx, and reads 1e2 as 100. The circlex
    // element and the class "stopper" do not match. The last circle passes over cx="a" for cx="2"
    // and, having no cy, gets 0.
    EXPECT_EQ(ReadMapStops(loose), (std::vector<MapStop>{{4, 100}, {2, 0}}));
}

TEST(ShippedContent, DayItemsPointAtTheirItems) {
    const ContentLoadResult result = LoadShipped();
    ASSERT_NE(result.config, nullptr) << Describe(result.problems);
    const GlobalConfig& config = *result.config;
    for (const DayConfig& day : config.days) {
        if (day.itemCount > 0) {
            ASSERT_NE(day.item, nullptr);
            // The pointer must lie inside this config's own items array, not at a copy elsewhere.
            // It therefore stays valid only as long as the config lives and its items are not
            // reallocated.
            EXPECT_GE(day.item, config.items.data());
            EXPECT_LT(day.item, config.items.data() + config.items.size());
        }
    }
    // The range check alone would accept the wrong item, so one known day is tied to its exact
    // entry.
    EXPECT_EQ(config.days[1].item, &config.items[0]);
}

// One break in a copy of the shipped content, and the one problem it must give on top of what
// the unbroken copy gives. "{content}" and "{assets}" stand for the copy's folders.
struct BrokenCase {
    // Also becomes the last part of the test's name, so it must be unique and made of characters
    // GoogleTest accepts there: letters and digits, without spaces.
    const char* name;
    // Runs after the baseline has been loaded and changes files of the copy on disk. It should
    // trigger one rule only, because a second new problem makes the comparison fail.
    std::function<void(const ContentCopy&)> breakIt;
    // Holds the file, the place in it and the rule text, in that order. The place is mostly a JSON
    // path, but "file" for a missing file and line:column for malformed JSON.
    ContentProblem expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const BrokenCase& broken, std::ostream* out) {
    *out << broken.name;
}

class BrokenContent : public testing::TestWithParam<BrokenCase> {};

std::string Expand(std::string text, const ContentCopy& copy) {
    const auto replace = [&](const std::string& marker, const std::string& with) {
        // The search goes on behind the inserted text. Starting again from the same place could
        // find the marker inside the inserted path and never end.
        for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + with.size())) {
            text.replace(at, marker.size(), with);
        }
    };
    replace("{content}", copy.ContentDir().string());
    // The copy keeps its own content folder, but the tests here load with the shipped assets, so
    // that folder is what appears in the messages.
    replace("{assets}", ContentCopy::ShippedAssetsDir().string());
    return text;
}

TEST_P(BrokenContent, ReportsThePreciseProblem) {
    const BrokenCase& broken = GetParam();
    // The copy can be const because its helpers change files on disk and not the object itself.
    // Each case makes a new one, so breaks do not add up from case to case.
    const ContentCopy copy;
    // Must be loaded before the break: the problems found here are the ones the broken copy is
    // allowed to keep. A flaw in the shipped content then fails its own test and not every case of
    // this suite.
    const ContentLoadResult baseline = LoadContent(copy.ContentDir(), ContentCopy::ShippedAssetsDir());
    broken.breakIt(copy);
    const ContentLoadResult result = LoadContent(copy.ContentDir(), ContentCopy::ShippedAssetsDir());

    ContentProblem expected = broken.expected;
    // Folder paths are known only at run time and differ from copy to copy, so the markers are
    // filled in here. The rule is the one part of a problem that carries them.
    expected.rule = Expand(expected.rule, copy);
    std::vector<ContentProblem> wanted = baseline.problems;
    wanted.push_back(expected);
    // Both lists are sorted by their text, so the order in which the loader reports does not
    // matter. Nothing is merged, though: a problem reported twice still differs from one expected
    // once.
    std::sort(wanted.begin(), wanted.end(), [](auto& a, auto& b) { return a.ToString() < b.ToString(); });
    std::vector<ContentProblem> found = result.problems;
    std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.ToString() < b.ToString(); });
    EXPECT_EQ(Describe(found), Describe(wanted));
    // One problem is enough to withhold the whole config, so a caller cannot go on with partly
    // checked content.
    EXPECT_EQ(result.config, nullptr);
}

const char* const QUEST_WITH_TRAILING_COMMA = "{\n  \"quests\": [\n    {\"number\": 1,}\n  ]\n}\n";

// The paths and numbers below lean on the shipped files. A seventeenth fish, for instance, would
// change "16 fishes (0..15)", and moving the boss of the first level away from wave 3 would upset
// several cases. A case for a new rule needs a break that leaves the other rules satisfied.
INSTANTIATE_TEST_SUITE_P(
    EachRule, BrokenContent,
    testing::Values(
        BrokenCase{"MissingFile",
                   [](auto& c) { c.Remove("items.json"); },
                   {"items.json", "file", "missing: no file at {content}/items.json"}},
        BrokenCase{"MalformedJson",
                   [](auto& c) { c.WriteText("quests.json", QUEST_WITH_TRAILING_COMMA); },
                   {"quests.json", "3:18",
                    "malformed JSON: syntax error while parsing object key - unexpected '}'; expected string literal"}},
        BrokenCase{"RootNotAnObject",
                   [](auto& c) { c.WriteText("boosts.json", "[]"); },
                   {"boosts.json", "/", "must be an object, found array"}},
        BrokenCase{"UnknownField",
                   [](auto& c) { c.Set("fishes.json", "/fishes/0/livez", 3); },
                   {"fishes.json", "/fishes/0/livez", "unknown field \"livez\""}},
        BrokenCase{"MissingField",
                   [](auto& c) { c.Erase("upgrades.json", "/upgrades/0/price"); },
                   {"upgrades.json", "/upgrades/0/price", "missing required field \"price\""}},
        BrokenCase{"WrongType",
                   [](auto& c) { c.Set("quests.json", "/quests/0/value", "ten"); },
                   {"quests.json", "/quests/0/value", "must be a number, found string"}},
        BrokenCase{"FractionForAnInteger",
                   [](auto& c) { c.Set("levels.json", "/levels/0/waves/0/goalCount", 2.5); },
                   {"levels.json", "/levels/0/waves/0/goalCount", "must be an integer, found number"}},
        BrokenCase{"UnknownEnumName",
                   [](auto& c) { c.Set("members.json", "/members/0/upgrades/0/affectType", "Times"); },
                   {"members.json", "/members/0/upgrades/0/affectType",
                    "unknown UpgradeAffectType \"Times\"; expected one of Add, Multiply"}},
        BrokenCase{"WaveFishOutOfRange",
                   [](auto& c) { c.Set("levels.json", "/levels/5/waves/2/fishes/3", 40); },
                   {"levels.json", "/levels/5/waves/2/fishes/3",
                    "fish index 40 is out of range: fishes.json has 16 fishes (0..15)"}},
        BrokenCase{"BossGoalOutOfRange",
                   [](auto& c) { c.Set("levels.json", "/levels/0/waves/3/goalFish", 5); },
                   {"levels.json", "/levels/0/waves/3/goalFish",
                    "boss index 5 is out of range: fishes.json has 5 bossFishes (0..4)"}},
        BrokenCase{"GoalFishNeverSpawns",
                   [](auto& c) { c.Set("levels.json", "/levels/0/waves/0/goalFish", 5); },
                   {"levels.json", "/levels/0/waves/0/goalFish",
                    "goal fish 5 never spawns in this wave: it must be among fishes with a positive weight"}},
        BrokenCase{"WeightsLengthMismatch",
                   [](auto& c) {
                       // The two weights still have a positive sum and none is negative, so the
                       // length is the only rule they break.
                       c.Set("levels.json", "/levels/5/waves/2/fishWeights", nlohmann::json::array({1, 2}));
                   },
                   {"levels.json", "/levels/5/waves/2/fishWeights",
                    "has 2 weights but fishes has 4 entries; each fish kind needs one weight"}},
        BrokenCase{"NegativeWeight",
                   [](auto& c) { c.Set("levels.json", "/levels/0/waves/0/fishWeights/1", -1); },
                   {"levels.json", "/levels/0/waves/0/fishWeights/1", "weight must not be negative, found -1"}},
        BrokenCase{"WeightsSumToZero",
                   [](auto& c) { c.Set("levels.json", "/levels/0/waves/3/fishWeights", nlohmann::json::array({0})); },
                   {"levels.json", "/levels/0/waves/3/fishWeights",
                    "weights must have a positive sum: fish are drawn by weight"}},
        BrokenCase{"BossWaveWantsTwoBosses",
                   [](auto& c) { c.Set("levels.json", "/levels/0/waves/3/goalCount", 2); },
                   {"levels.json", "/levels/0/waves/3/goalCount",
                    "a boss wave brings one boss, so goalCount must be 1, found 2"}},
        BrokenCase{"LevelWithoutWaves",
                   [](auto& c) { c.Set("levels.json", "/levels/5/waves", nlohmann::json::array()); },
                   {"levels.json", "/levels/5/waves", "a level needs at least one wave"}},
        BrokenCase{"MapNumberOutOfRange",
                   [](auto& c) { c.Set("levels.json", "/levels/11/mapNumber", 6); },
                   {"levels.json", "/levels/11/mapNumber",
                    "map number 6 is out of range: world.json has 6 maps (0..5) and 6 backgrounds (0..5)"}},
        BrokenCase{"ALevelWithoutAStopOnItsMap",
                   [](auto& c) {
                       nlohmann::json levels = c.Read("levels.json");
                       // A copy of the first level is valid by itself and lies on map 0, which
                       // raises that map from 5 levels to 6 while its picture keeps 5 stops. Added
                       // at the end, it leaves the indexes of the other levels alone.
                       levels["levels"].push_back(levels["levels"][0]);
                       c.Write("levels.json", levels);
                   },
                   {"world.json", "/maps/0",
                    "map art \"map_1\" draws 5 stops (circle class=\"stop\") but 6 levels lie on map 0 in "
                    "levels.json: a map needs one stop per level"}},
        BrokenCase{"DayItemOutOfRange",
                   [](auto& c) { c.Set("days.json", "/days/1/item", 16); },
                   {"days.json", "/days/1/item", "item index 16 is out of range: items.json has 16 items (0..15)"}},
        BrokenCase{"ChestMinAboveMax",
                   [](auto& c) { c.Set("chests.json", "/chests/1/min", 5); },
                   {"chests.json", "/chests/1/max", "must be at least min (5), found 4"}},
        BrokenCase{"ChestPriceWithoutOpenTime", [](auto& c) { c.Set("chests.json", "/chests/3/openPrice", 5); },
                   {"chests.json", "/chests/3/openPrice",
                    "a chest with no openTime opens for free at once, so its openPrice 5 is never charged: give it "
                    "an openTime or an openPrice of 0"}},
        BrokenCase{"DuplicateItemId", [](auto& c) { c.Set("items.json", "/items/3/id", 1); },
                   {"items.json", "/items/3/id", "id 1 is used again (first at /items/1); id must be unique"}},
        BrokenCase{"DuplicateUpgradeId",
                   [](auto& c) { c.Set("upgrades.json", "/upgrades/4/id", 1); },
                   {"upgrades.json", "/upgrades/4/id", "id 1 is used again (first at /upgrades/0); id must be unique"}},
        BrokenCase{"MissingArt",
                   [](auto& c) { c.Set("fishes.json", "/fishes/2/art", "fish_99"); },
                   {"fishes.json", "/fishes/2/art", "art \"fish_99\" is missing: no file {assets}/art/fish_99.svg"}},
        BrokenCase{"ArtNameWithAPath",
                   [](auto& c) { c.Set("world.json", "/maps/1", "../map_2"); },
                   {"world.json", "/maps/1",
                    "art name \"../map_2\" must be a plain file name without extension (letters, digits, '_' and "
                    "'-'), as found in assets/art/"}},
        BrokenCase{"TooFewChests",
                   [](auto& c) { c.Erase("chests.json", "/chests/3"); },
                   {"chests.json", "/chests", "at least 4 chests are needed: index 3 is the tutorial chest, found 3"}},
        BrokenCase{"TutorialChestWithoutItems",
                   [](auto& c) { c.Set("chests.json", "/chests/3/type", "Money"); },
                   {"chests.json", "/chests/3/type",
                    "the tutorial chest (index 3) must be of type Items: the item tutorial opens it, found Money"}},
        BrokenCase{"TooFewTutorials",
                   [](auto& c) { c.Erase("tutorials.json", "/tutorials/8"); },
                   {"tutorials.json", "/tutorials",
                    "at least 9 tutorial records are needed: the tutorial flags choose indexes 0..8, found 8"}},
        BrokenCase{"UnskippableQuestWithoutProgress",
                   [](auto& c) { c.Set("quests.json", "/quests/14/questType", "MAP"); },
                   {"quests.json", "/quests/14/canSkip",
                    "nothing advances a MAP quest: it must be skippable (canSkip true) or the chain stops here"}},
        BrokenCase{"CyclesThatShrink",
                   [](auto& c) { c.Set("world.json", "/economy/cycleGrowth", 0.5); },
                   {"world.json", "/economy/cycleGrowth",
                    "must be from 1 to 1000000 (lives and pay grow by it every cycle), found 0.5"}},
        BrokenCase{"AnAscentWorthNothing",
                   [](auto& c) { c.Set("world.json", "/economy/ascentRate", 0); },
                   {"world.json", "/economy/ascentRate", "must be greater than 0, found 0"}},
        BrokenCase{"NegativeIncomeOfTime",
                   [](auto& c) { c.Set("world.json", "/economy/incomeFishPerSecond", -1); },
                   {"world.json", "/economy/incomeFishPerSecond", "must be at least 0, found -1"}},
        BrokenCase{"NegativeBossFactor",
                   [](auto& c) { c.Set("world.json", "/economy/bossLivesInGoalFish", -3); },
                   {"world.json", "/economy/bossLivesInGoalFish", "must be at least 0, found -3"}},
        BrokenCase{"NegativeBossPearls",
                   [](auto& c) { c.Set("world.json", "/economy/bossPearls", -2); },
                   {"world.json", "/economy/bossPearls", "must be at least 0, found -2"}},
        BrokenCase{"AwayBeyondAWeek",
                   [](auto& c) { c.Set("world.json", "/economy/awayHours", 200); },
                   {"world.json", "/economy/awayHours",
                    "must be from 0 to 168 (a longer absence pays no more), found 200"}},
        BrokenCase{"PearlChestVideoNotABool",
                   [](auto& c) { c.Set("world.json", "/economy/pearlChestNeedsVideo", 1); },
                   {"world.json", "/economy/pearlChestNeedsVideo", "must be true or false, found number"}},
        BrokenCase{"NewBoatBeyondTheBoats",
                   [](auto& c) { c.Set("upgrades.json", "/upgrades/10/maxValue", 3); },
                   {"upgrades.json", "/upgrades/10/maxValue",
                    "a NewBoat line needs maxValue from 1 to 2: the boat level indexes the 3 boats (0..2) of "
                    "world.json, found 3"}}),
    [](const testing::TestParamInfo<BrokenCase>& param) { return std::string(param.param.name); });

// Breaks three files in three ways: one is missing, one has a wrong type and one points out of
// range. Finding all three messages shows that loading does not stop at the first problem, nor at
// the first kind of check.
TEST(BrokenContentTogether, EveryProblemIsReportedAtOnce) {
    const ContentCopy copy;
    copy.Remove("boosts.json");
    copy.Set("items.json", "/items/0/weight", "heavy");
    // fishes.json stays whole here, because the range of a fish index can be judged only when the
    // fish list itself was read.
    copy.Set("levels.json", "/levels/2/waves/1/goalFish", 30);
    const ContentLoadResult result = LoadContent(copy.ContentDir(), ContentCopy::ShippedAssetsDir());
    const std::string all = Describe(result.problems);
    // Searches for parts of the text, so the order of the problems, the rest of each message and
    // further problems do not matter.
    EXPECT_NE(all.find("boosts.json: file: missing"), std::string::npos) << all;
    EXPECT_NE(all.find("items.json: /items/0/weight: must be a number, found string"), std::string::npos) << all;
    EXPECT_NE(all.find("levels.json: /levels/2/waves/1/goalFish: fish index 30 is out of range"), std::string::npos)
        << all;
}

TEST(BrokenContentTogether, EmptyListsThatTheGameCannotDoWithout) {
    const ContentCopy copy;
    // The first entry spells out std::pair so that the element type of the list can be deduced;
    // the others may then be plain braces.
    for (const auto& [file, list] : {std::pair{"fishes.json", "fishes"},
                                     {"items.json", "items"},
                                     {"levels.json", "levels"},
                                     {"days.json", "days"}}) {
        nlohmann::json json = copy.Read(file);
        // Empties the list but keeps the field, so the rule about too few entries is met and not
        // the one about a missing field.
        json[list] = nlohmann::json::array();
        copy.Write(file, json);
    }
    nlohmann::json world = copy.Read("world.json");
    // Done apart from the loop because world.json would otherwise need a second entry of the same
    // kind. Only the boats are emptied; the maps, backgrounds and economy stay as shipped.
    world["boats"] = nlohmann::json::array();
    copy.Write("world.json", world);
    const std::string all = Describe(LoadContent(copy.ContentDir(), ContentCopy::ShippedAssetsDir()).problems);
    for (const char* expected :
         {"fishes.json: /fishes: at least one fish is needed\n",
          "items.json: /items: at least one item is needed: chests draw items\n",
          "levels.json: /levels: at least one level is needed\n", "days.json: /days: at least one day is needed",
          "world.json: /boats: at least one boat is needed"}) {
        // Empty lists also upset rules that index into them, so this looks for the five expected
        // messages among whatever else is reported. Those that end in a line break must match to
        // the end of the message, the others just its beginning.
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
    }
}

TEST(BrokenContentTogether, AnUnreadableFileSilencesTheRulesThatNeedIt) {
    const ContentCopy copy;
    // A lone brace is malformed JSON, so no fish list exists to check against. The fish indexes in
    // levels.json must then be left unjudged, or one typing error would bury its own message under
    // a complaint for every wave.
    copy.WriteText("fishes.json", "{");
    const ContentLoadResult result = LoadContent(copy.ContentDir(), ContentCopy::ShippedAssetsDir());
    // The exact count also relies on the rest of the copy being free of problems, since no
    // baseline is taken off here. Being an ASSERT, it protects the access to the first entry
    // below.
    ASSERT_EQ(result.problems.size(), 1u) << Describe(result.problems);
    EXPECT_EQ(result.problems[0].file, "fishes.json");
}

}  // namespace
}  // namespace ruvi
