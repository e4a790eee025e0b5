/*
 * Checks how a PlayerState is rebuilt by RestoreState from JSON save files and integer
 * preferences, and what that call writes back. Most tests seed a store, restore once, then compare
 * both the state in memory and the repaired save. TestWorld lets a test set and read saved values
 * through its stores, while FileWorld works on real files and can be restarted, which the
 * round-trip, broken-file and kill tests need. Changes to preferences such as level and wave must
 * be flushed before a restart or a look at the file. The last test runs a writer in a child
 * process, kills it at varied moments and checks how far the saved values may drift apart.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <random>

#include "file_world.h"
#include "platform/kill_while_running.h"
#include "platform/stores/preference_flush.h"
#include "recording_observer.h"
#include "test_world.h"

namespace ruvi::test {
namespace {

using nlohmann::json;

// Keeps the iteration order of the map, so a comparison with a list checks the order of the
// entries as well as which ones are there. The keys are dereferenced, so a null key is not
// allowed.
std::vector<int> Ids(const auto& map) {
    std::vector<int> ids;
    for (const auto& [config, value] : map) ids.push_back(config->id);
    return ids;
}

// Shows an empty slot as -1, the same form the "slots2" list has on disk, so one expected list can
// serve for both the state and the file.
std::vector<int> SlotIds(const PlayerState& s) {
    std::vector<int> ids;
    for (const ItemConfig* item : s.itemSlots) ids.push_back(item ? item->id : -1);
    return ids;
}

TEST(RestoreTest, AFirstRunStartsFromTheDefaultsAndWritesEveryGroup) {
    FileWorld world;
    world.state->RestoreState();
    const PlayerState& s = *world.state;
    EXPECT_EQ(s.mainResource, 0);
    EXPECT_EQ(s.pearlResource, 0);
    EXPECT_EQ(s.levelNumber, 0);
    EXPECT_EQ(s.waveNumber, 0);
    EXPECT_EQ(s.freeSpins, 1);
    EXPECT_EQ(s.jackpot, 14);
    EXPECT_EQ(s.dayCheckTime, ZERO_DATE);
    EXPECT_EQ(s.tutorial, TutorialState{});
    EXPECT_EQ(SlotIds(s), (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_GT(s.damage, 0) << "the stats were computed";

    // Keys that must be on disk after a restore that found no save at all: the write-back stores
    // defaults too, not just values that were loaded.
    const std::pair<const char*, std::vector<const char*>> files[] = {
        {"pearlResource.json", {"pearlResource"}},
        {"upgrades.json", {"upgrades"}},
        {"members.json", {"members"}},
        {"items.json", {"items", "slots2"}},
        {"quests.json", {"questsSolved", "questsClaimed", "questProgress"}},
        {"chests2.json", {"chests"}},
        {"exp.json", {"exp", "expNext"}},
        {"facebook.json", {"isFacebookConnected", "facebookFriends"}},
        {"rate.json", {"isRate"}},
    };
    for (const auto& [file, keys] : files) {
        const json object = world.ReadJson(file);
        for (const char* key : keys) EXPECT_TRUE(object.contains(key)) << file << " " << key;
    }
    // Money is a double kept as two integer preferences. Both halves are looked for before the
    // flush below, so they must already be in the file by then, unlike level and wave.
    EXPECT_TRUE(world.ReadJson("prefs.json").contains("mainResource1"));
    EXPECT_TRUE(world.ReadJson("prefs.json").contains("mainResource2"));
    // Level and wave reach the disk at the end of the frame.
    FlushPreferencesIfDirty(*world.preferences);
    for (const char* key : {"level", "best_level", "wave"}) {
        EXPECT_EQ(world.ReadJson("prefs.json").at(key), 0) << key;
    }
    // The wheel, daily, tutorial and fish flags are not part of the twelve groups.
    EXPECT_FALSE(world.HasFile("roulette.json"));
    EXPECT_FALSE(world.HasFile("daily.json"));
    EXPECT_FALSE(world.HasFile("tutorial.json"));
}

TEST(RestoreTest, TheJackpotStartsFromTheSetting) {
    TestWorld world;
    // The setting has to be in place before RestoreState, which takes the starting jackpot from it
    // when nothing is saved. Without it the first-run test gets 14.
    world.settings.Set("jackpot_start", 20);
    world.state.RestoreState();
    EXPECT_EQ(world.state.jackpot, 20);
}

TEST(RestoreTest, EveryValueComesBackAfterARestart) {
    FileWorld world;
    world.state->RestoreState();
    PlayerState& s = *world.state;
    const GlobalConfig& c = *world.config;
    // The values are chosen to differ from what a first run gives, for example freeSpins 0 against
    // 1 and jackpot 3 against 14, so a value that silently fell back to its default would be
    // noticed.
    s.mainResource = 1234.5;
    s.pearlResource = 77;
    s.levelNumber = 4;
    s.bestLevel = 5;
    // Wave 1 is the last wave of level 4 in the small world, so the restore leaves it alone. A
    // higher number would be pulled down and fail the comparison for the wrong reason.
    s.waveNumber = 1;
    s.questsSolved = 2;
    s.questsClaimed = 1;
    s.questProgress = 3.5;
    s.exp = 40;
    s.expNext = 6;
    s.freeSpins = 0;
    s.jackpot = 3;
    s.isRate = true;
    s.isFacebookConnected = true;
    s.facebookFriends = {"ann", "bo"};
    // The upgrade with id 7 is set before the one with id 1. The expected {7, 1} after the restart
    // shows that the order of purchase survives and the entries are not sorted by id.
    s.purchasedUpgrades.Set(&c.upgrades[6], 3);
    s.purchasedUpgrades.Set(&c.upgrades[0], 1);
    s.membersStates.Set(&c.members[1], 2);
    s.itemsStates.Set(&c.items[1], {2, 5});
    s.itemSlots = {&c.items[1], nullptr, nullptr, nullptr};
    s.dayCheckTime = ManualClock::DEFAULT_START;
    s.day = 2;
    s.tutorial.Map = true;
    s.fishStates.Set(&c.fishes[3].fishConfig, {3, true, true});
    // SaveState does not cover the wheel, daily, tutorial and fish values, so those have their own
    // save calls. The flush comes last, because the preference store reads its file when it is
    // made and would miss anything still waiting in memory.
    s.SaveState();
    s.SaveRoulette();
    s.SaveDaily();
    s.SaveTutorial();
    s.SaveFishState();
    FlushPreferencesIfDirty(*world.preferences);

    world.Restart();
    world.state->RestoreState();
    // The state is fetched again after the restart instead of going through s. The config
    // reference c stays in use, and its record addresses are the keys of the restored maps, so
    // Restart must keep the same config object.
    const PlayerState& r = *world.state;
    EXPECT_EQ(r.mainResource, 1234.5);
    EXPECT_EQ(r.pearlResource, 77);
    EXPECT_EQ(r.levelNumber, 4);
    EXPECT_EQ(r.bestLevel, 5);
    EXPECT_EQ(r.waveNumber, 1);
    EXPECT_EQ(r.questsSolved, 2);
    EXPECT_EQ(r.questsClaimed, 1);
    EXPECT_EQ(r.questProgress, 3.5);
    EXPECT_EQ(r.exp, 40);
    EXPECT_EQ(r.expNext, 6);
    EXPECT_EQ(r.freeSpins, 0);
    EXPECT_EQ(r.jackpot, 3);
    EXPECT_TRUE(r.isRate);
    EXPECT_TRUE(r.isFacebookConnected);
    EXPECT_EQ(r.facebookFriends, (std::vector<std::string>{"ann", "bo"}));
    EXPECT_EQ(Ids(r.purchasedUpgrades), (std::vector<int>{7, 1}));
    EXPECT_EQ(*r.purchasedUpgrades.Find(&c.upgrades[6]), 3);
    EXPECT_EQ(*r.membersStates.Find(&c.members[1]), 2);
    EXPECT_EQ(*r.itemsStates.Find(&c.items[1]), (ItemState{2, 5}));
    EXPECT_EQ(SlotIds(r), (std::vector<int>{11, -1, -1, -1}));
    EXPECT_EQ(r.dayCheckTime, ManualClock::DEFAULT_START);
    EXPECT_EQ(r.day, 2);
    EXPECT_TRUE(r.tutorial.Map);
    EXPECT_EQ(r.GetFishState(c.fishes[3].fishConfig), (FishState{3, true, true}));
}

TEST(RestoreTest, TellsTheChestEventsThenInitThenTheLevelStart) {
    TestWorld world;
    world.saveStore.SetFileJson("chests2.json", json::parse(R"({"chests":[
        {"chestConfigId":2,"time":5,"itemsIds":[1]},{"chestConfigId":1,"time":0,"itemsIds":[]}]})"));
    std::vector<std::string> log;
    RecordingObserver observer(log);
    // The observer has to be attached before the restore, or the events sent during it would not
    // be in the log. The chest events come first, so a listener to stateInit already finds the
    // chests in place.
    observer.Attach(world.state);
    world.state.RestoreState();
    EXPECT_EQ(log, (std::vector<std::string>{"eventAdded 0", "eventAdded 0", "stateInit", "levelStart"}));
    ASSERT_EQ(world.state.playerChests.size(), 2u);
    // The event holds the same chest object as the list, not a copy: the comparison is between
    // pointers.
    EXPECT_EQ(world.state.playerEvents[0]->eventData, world.state.playerChests[0]);
    EXPECT_EQ(world.state.playerChests[0]->time, 5);
    EXPECT_EQ(world.state.playerChests[0]->items, std::vector<int>{1});
}

// Ids 99, 3 and 13 have no config record and disappear without disturbing their neighbours: items
// 12 and 10 stay in saved order although 13 stood between them and 12 is the larger id.
TEST(RestoreTest, SavedIdsThatMatchNoRecordAreDroppedAndTheOrderKept) {
    TestWorld world;
    world.saveStore.SetFileJson("upgrades.json", json::parse(
        R"({"upgrades":[{"id":7,"level":2},{"id":99,"level":5},{"id":2,"level":1}]})"));
    world.saveStore.SetFileJson("members.json", json::parse(
        R"({"members":[{"id":3,"level":1},{"id":2,"level":4}]})"));
    world.saveStore.SetFileJson("items.json", json::parse(
        R"({"items":[{"id":12,"level":1,"count":0},{"id":13,"level":9,"count":9},
                     {"id":10,"level":2,"count":1}]})"));
    world.state.RestoreState();
    EXPECT_EQ(Ids(world.state.purchasedUpgrades), (std::vector<int>{7, 2}));
    EXPECT_EQ(Ids(world.state.membersStates), std::vector<int>{2});
    EXPECT_EQ(Ids(world.state.itemsStates), (std::vector<int>{12, 10}));
    // The write-back leaves the dropped ids out of the files.
    EXPECT_EQ(world.saveStore.FileJson("upgrades.json")["upgrades"],
              json::parse(R"([{"id":7,"level":2},{"id":2,"level":1}])"));
}

// There are always four slots after a restore. A short list is filled up with empty slots, and a
// long one is cut: in the third case id 11 is fifth and is lost. The unknown id 99 leaves its own
// slot empty instead of moving the later ids forward.
TEST(RestoreTest, SlotsTakeTheSavedIdsInOrder) {
    const struct {
        const char* saved;
        std::vector<int> slots;
    } cases[] = {
        {"[]", {-1, -1, -1, -1}},
        {"[11, 10]", {11, 10, -1, -1}},
        {"[-1, 99, 12, 10, 11]", {-1, -1, 12, 10}},
    };
    for (const auto& c : cases) {
        TestWorld world;
        // The file has no "items" key, so the slots are filled from the config records alone; the
        // player need not own the item.
        world.saveStore.SetFileJson("items.json", {{"slots2", json::parse(c.saved)}});
        world.state.RestoreState();
        EXPECT_EQ(SlotIds(world.state), c.slots) << c.saved;
        EXPECT_EQ(world.saveStore.FileJson("items.json")["slots2"], json(c.slots)) << c.saved;
    }
}

// Chest contents are indexes into the config's items, not item ids: indexes 0 and 2 become ids 10
// and 12 when claimed. Indexes 5 and -1 match no item and are dropped on load. A chest of unknown
// kind still gets its event, so code that uses chestConfig must be ready for null.
TEST(RestoreTest, AChestOfAVanishedKindStaysWithoutAKindAndBadContentsAreDropped) {
    TestWorld world;
    world.saveStore.SetFileJson("chests2.json", json::parse(R"({"chests":[
        {"chestConfigId":77,"time":3,"itemsIds":[0]},
        {"chestConfigId":2,"time":1,"itemsIds":[0,5,-1,2]}]})"));
    world.state.RestoreState();
    ASSERT_EQ(world.state.playerChests.size(), 2u);
    EXPECT_EQ(world.state.playerChests[0]->chestConfig, nullptr);
    EXPECT_EQ(world.state.playerChests[0]->time, 3);
    EXPECT_EQ(world.state.playerEvents.size(), 2u);
    EXPECT_EQ(world.state.playerChests[1]->items, (std::vector<int>{0, 2}));
    // Opening it hands out the two items that exist.
    world.state.ClaimChest(world.state.playerChests[1]);
    EXPECT_EQ(Ids(world.state.itemsStates), (std::vector<int>{10, 12}));
}

// The daily event is added between the two restores and ends up first: the old chest events are
// taken out around it and the new ones are appended behind it.
TEST(RestoreTest, ASecondRestoreReplacesTheChestEventsAndKeepsTheOthers) {
    TestWorld world;
    world.saveStore.SetFileJson("chests2.json", json::parse(R"({"chests":[
        {"chestConfigId":2,"time":5,"itemsIds":[1]},{"chestConfigId":3,"time":9,"itemsIds":[]}]})"));
    world.state.RestoreState();
    auto daily = std::make_shared<PlayerEvent>();
    daily->eventType = PlayerEventType::DAILY;
    world.state.AddEvent(daily);
    // This copy also keeps the old chests alive through the second restore. If they were freed, a
    // new chest could get the address of an old one and the EXPECT_NE below would prove nothing.
    const std::vector<PlayerChestPtr> oldChests = world.state.playerChests;

    std::vector<std::string> log;
    RecordingObserver observer(log);
    observer.Attach(world.state);
    world.state.RestoreState();

    EXPECT_EQ(log, (std::vector<std::string>{"eventRemoved 0", "eventRemoved 0", "eventAdded 0",
                                             "eventAdded 0", "stateInit", "levelStart"}));
    // The first two recorded events are the removals, and they still carry the old chests in their
    // old order.
    EXPECT_EQ(observer.events[0]->eventData, oldChests[0]);
    EXPECT_EQ(observer.events[1]->eventData, oldChests[1]);
    ASSERT_EQ(world.state.playerEvents.size(), 3u);
    EXPECT_EQ(world.state.playerEvents[0], daily);
    ASSERT_EQ(world.state.playerChests.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(world.state.playerEvents[i + 1]->eventData, world.state.playerChests[i]);
        EXPECT_NE(world.state.playerChests[i], oldChests[i]);
    }
}

TEST(RestoreTest, ASavedWaveBeyondTheLevelContinuesAtItsLastWave) {
    // Levels of the small world have 3, 2 and 5 waves.
    const struct {
        // Levels repeat after the third one: level 4 uses the record at index 4 % 3 = 1, which has
        // 2 waves, so a saved wave 2 becomes 1. Waves count from zero, and a negative one becomes
        // 0.
        int level, wave, expected;
    } cases[] = {{0, 7, 2}, {0, 2, 2}, {4, 2, 1}, {2, -3, 0}, {1, 0, 0}};
    for (const auto& c : cases) {
        TestWorld world;
        world.preferences.SetInt("level", c.level);
        world.preferences.SetInt("wave", c.wave);
        world.state.RestoreState();
        EXPECT_EQ(world.state.waveNumber, c.expected) << c.level << "/" << c.wave;
        // The argument of GetLevel counts from the current level, so 0 gives the current one, for
        // level 4 as well as for level 0. Comparing addresses shows that the wave belongs to that
        // very record.
        EXPECT_EQ(&world.state.GetWave(), &world.state.GetLevel(0).waves[static_cast<size_t>(c.expected)]);
        EXPECT_EQ(world.preferences.GetInt("wave"), c.expected) << "written back";
    }
}

TEST(RestoreTest, SavedQuestCountersThatDoNotAddUpAreBroughtInLine) {
    const struct {
        // Solved is raised to at least 0 first, then claimed is held between 0 and solved: 2
        // solved with 5 claimed gives 2 and 2, while 4 solved with -2 claimed gives 4 and 0.
        int solved, claimed, expectedSolved, expectedClaimed;
    } cases[] = {{3, 2, 3, 2}, {2, 5, 2, 2}, {-1, 0, 0, 0}, {4, -2, 4, 0}};
    for (const auto& c : cases) {
        TestWorld world;
        world.saveStore.Save("quests.json", "questsSolved", c.solved);
        world.saveStore.Save("quests.json", "questsClaimed", c.claimed);
        world.state.RestoreState();
        EXPECT_EQ(world.state.questsSolved, c.expectedSolved) << c.solved << "/" << c.claimed;
        EXPECT_EQ(world.state.questsClaimed, c.expectedClaimed) << c.solved << "/" << c.claimed;
        EXPECT_EQ(world.saveStore.FileJson("quests.json")["questsClaimed"], c.expectedClaimed) << "written back";
    }
}

TEST(RestoreTest, SavedMoneyThatIsNoNumberStartsFromZeroAndBuysNothing) {
    // High halves of the bit patterns of NaN, +infinity and -infinity; 12.5 is a plain amount.
    const struct {
        // With a low half of 0, the high half 0x40290000 has exponent 3 and fraction 9/16, which
        // makes 1.5625 * 8 = 12.5. The pattern for -infinity does not fit a positive int, hence
        // the cast from unsigned.
        int high;
        double expected;
    } cases[] = {{0x40290000, 12.5}, {0x7FF80000, 0}, {0x7FF00000, 0}, {static_cast<int>(0xFFF00000u), 0}};
    for (const auto& c : cases) {
        TestWorld world;
        world.preferences.SetInt("mainResource1", 0);
        world.preferences.SetInt("mainResource2", c.high);
        world.state.RestoreState();
        EXPECT_EQ(world.state.mainResource, c.expected) << c.high;
        // Infinity would cover any price, and comparisons such as < or > with NaN are false, so a
        // price check could let either through. After the reset the purchase must fail, as it does
        // with the plain 12.5.
        world.state.PurchaseUpgrade(world.config->upgrades[0]);
        EXPECT_EQ(world.state.GetUpgradeLevel(world.config->upgrades[0]), 0) << c.high << ": line 1 costs 100";
        EXPECT_EQ(PlayerState::LoadDouble(world.preferences, "mainResource1", "mainResource2"), c.expected)
            << "written back";
    }
}

TEST(RestoreTest, SavedLineAndMemberLevelsBelowZeroComeBackAsZeroAndPricesStayInReach) {
    // Line 1 costs 100 and grows by 1.5; the diver (member 2) costs 20 and grows by 1.8.
    const struct {
        // The line price is a double, 100 * 1.5 * 1.5 = 225 at level 2. The member price is an
        // int, and 20 * 1.8^40 is far above what an int holds, so it stops at INT_MAX while the
        // level itself stays 40.
        int savedLine, line;
        double linePrice;
        int savedMember, member, memberPrice;
    } cases[] = {
        {2, 2, 225, 2, 2, 60},
        {-3, 0, 100, -2, 0, 20},
        {0, 0, 100, 40, 40, INT_MAX},
    };
    for (const auto& c : cases) {
        TestWorld world;
        // The braces matter: nlohmann turns a list of name and value pairs into an object, and the
        // extra pair around it makes an array holding that one object.
        world.saveStore.SetFileJson("upgrades.json", {{"upgrades", {{{"id", 1}, {"level", c.savedLine}}}}});
        world.saveStore.SetFileJson("members.json", {{"members", {{{"id", 2}, {"level", c.savedMember}}}}});
        world.state.RestoreState();
        const UpgradeConfig& line = world.config->upgrades[0];
        const TeamMemberConfig& diver = world.config->members[1];
        EXPECT_EQ(world.state.GetUpgradeLevel(line), c.line) << c.savedLine;
        EXPECT_DOUBLE_EQ(world.state.GetUpgradePrice(line), c.linePrice) << c.savedLine;
        EXPECT_EQ(world.state.GetMemberLevel(diver), c.member) << c.savedMember;
        EXPECT_EQ(world.state.GetMemberPrice(diver), c.memberPrice) << c.savedMember;
        EXPECT_EQ(world.saveStore.FileJson("members.json")["members"][0]["level"], c.member) << "written back";
    }
}

TEST(RestoreTest, SavedItemLevelsOutsideWhatTheItemMathsCanCountAreBroughtInLine) {
    // Hook costs 5 pearls at level 0; its copies and price double with every level.
    const struct {
        // Copies are 2 to the power of the level, and 2^30 is the largest such power an int can
        // hold, so levels are kept within 0 to 30. The price passes the int range sooner: 5 * 2^4
        // is 80, but 5 * 2^30 is over five billion and is cut to INT_MAX.
        int saved, expected, copies, price;
    } cases[] = {
        {4, 4, 16, 80},
        {-3, 0, 1, 5},
        {30, 30, 1 << 30, INT_MAX},
        {31, 30, 1 << 30, INT_MAX},
        {200, 30, 1 << 30, INT_MAX},
    };
    for (const auto& c : cases) {
        TestWorld world;
        world.saveStore.SetFileJson("items.json", {{"items", {{{"id", 10}, {"level", c.saved}, {"count", 2}}}}});
        world.state.RestoreState();
        const ItemConfig& hook = world.config->items[0];
        EXPECT_EQ(world.state.GetItemState(hook).level, c.expected) << c.saved;
        // Bringing the level in line must not touch the number of copies the player has.
        EXPECT_EQ(world.state.GetItemState(hook).count, 2) << c.saved;
        EXPECT_EQ(world.state.GetItemNextLevelCount(hook), c.copies) << c.saved;
        EXPECT_EQ(world.state.GetItemPrice(hook), c.price) << c.saved << ": the price stops at the largest int";
        EXPECT_EQ(world.saveStore.FileJson("items.json")["items"][0]["level"], c.expected) << "written back";
    }
}

TEST(RestoreTest, FishFlagsAreOneExactlyForEveryKind) {
    // A sixth fish moves the first boss from number 5 to 6. The numbers in the preference names
    // run through the fishes and on through the bosses, so adding a fish changes which saved flags
    // a boss reads.
    TestWorld world([](GlobalConfig& config) { config.fishes.push_back(config.fishes[0]); });
    world.preferences.SetInt("fr1", 1);
    world.preferences.SetInt("fc1", 1);
    world.preferences.SetInt("fr2", 2);  // only 1 means seen
    world.preferences.SetInt("fc6", 1);  // the first boss, now that six fishes come first
    world.state.RestoreState();
    // Six fishes and two bosses: a kind without saved flags gets an entry too.
    EXPECT_EQ(world.state.fishStates.Size(), 8u);
    const GlobalConfig& c = *world.config;
    EXPECT_EQ(world.state.GetFishState(c.fishes[1].fishConfig), (FishState{1, true, true}));
    EXPECT_EQ(world.state.GetFishState(c.fishes[2].fishConfig), (FishState{2, false, false}));
    // The added fish is a copy of the first one but has its own number and flags, so a state
    // belongs to the record's place and not to its contents.
    EXPECT_EQ(world.state.GetFishState(c.fishes[5].fishConfig), (FishState{5, false, false}));
    EXPECT_EQ(world.state.GetFishState(c.bossFishes[0].fishConfig), (FishState{6, false, true}));
}

// One bad entry discards the whole value it sits in, so an upgrade list with one bad level comes
// back empty. The number 3000000000 is a valid JSON integer but too large for an int, and it is
// reported instead of being wrapped around.
TEST(RestoreTest, AValueOfTheWrongTypeGivesItsDefaultAndNamesThePlace) {
    const struct {
        const char* file;
        const char* key;
        const char* value;
        const char* place;  // what the report must mention
    } cases[] = {
        {"pearlResource.json", "pearlResource", "2.5", "integer"},
        {"pearlResource.json", "pearlResource", "3000000000", "integer"},
        {"quests.json", "questsSolved", "\"3\"", "integer"},
        {"facebook.json", "facebookFriends", "[1]", "string"},
        {"upgrades.json", "upgrades", R"([{"id":1,"level":2.5}])", "[0].level"},
        {"upgrades.json", "upgrades", R"([{"id":1}])", "\"level\" is missing"},
        {"members.json", "members", R"({"1":2})", "expected an array"},
        {"items.json", "items", R"([{"id":10,"level":1,"count":true}])", "[0].count"},
        {"items.json", "slots2", R"([10,"11"])", "[1]"},
        {"chests2.json", "chests", R"([{"chestConfigId":2,"time":"soon","itemsIds":[]}])", "[0].time"},
        {"chests2.json", "chests", R"([{"chestConfigId":2,"time":1,"itemsIds":[1.5]}])",
         "[0].itemsIds[0]"},
        {"daily.json", "dayCheckTime", "\"yesterday\"", "yesterday"},
        {"tutorial.json", "tutorials", R"({"Fish":1})", "Fish"},
    };
    for (const auto& c : cases) {
        TestWorld world;
        world.saveStore.SetFileJson(c.file, {{c.key, json::parse(c.value)}});
        // A good value in another file, as proof that loading carries on past the bad one.
        world.saveStore.SetFileJson("exp.json", {{"exp", 5}});
        world.state.RestoreState();
        const auto& reports = world.saveStore.WrongTypeReports();
        // This has to be an ASSERT, because the lines below read the first report. Exactly one
        // also means that the good values and the absent files cause no report.
        ASSERT_EQ(reports.size(), 1u) << c.file << " " << c.key;
        EXPECT_EQ(reports[0].file, c.file);
        EXPECT_EQ(reports[0].key, c.key);
        EXPECT_NE(reports[0].what.find(c.place), std::string::npos) << reports[0].what;
        EXPECT_EQ(world.state.exp, 5) << "the other values still load";
        EXPECT_EQ(world.state.pearlResource, 0);
        EXPECT_EQ(world.state.questsSolved, 0);
        EXPECT_TRUE(world.state.purchasedUpgrades.Empty());
        EXPECT_TRUE(world.state.playerChests.empty());
        EXPECT_EQ(world.state.tutorial, TutorialState{});
        EXPECT_EQ(world.state.dayCheckTime, ZERO_DATE);
    }
}

TEST(RestoreTest, ABrokenFileGivesDefaultsIsKeptAsideAndTheRestLoads) {
    FileWorld world;
    world.WriteFile("pearlResource.json", R"({"pearlResource": 12})");
    world.WriteFile("quests.json", R"({"questsSolved": 3, "questsCl)");  // truncated
    // The length is given because the text starts with a zero byte; built from the bare literal,
    // the string would be empty.
    world.WriteFile("items.json", std::string("\x00\x01garbage", 9));
    world.WriteFile("upgrades.json", R"([1, 2])");                      // not an object
    world.WriteFile("exp.json", R"({"exp": "many", "expNext": 4})");    // one wrong value
    // Cut off before the closing brace, so the level and wave that can still be read in it are not
    // used either: an unreadable file falls back as a whole.
    world.WriteFile("prefs.json", R"({"level": 2, "wave": 1, "mainResource2": 1078)");
    world.Restart();  // the preference store reads its file when it is made
    world.state->RestoreState();
    const PlayerState& s = *world.state;
    EXPECT_EQ(s.pearlResource, 12);
    EXPECT_EQ(s.questsSolved, 0);
    EXPECT_TRUE(s.itemsStates.Empty());
    EXPECT_TRUE(s.purchasedUpgrades.Empty());
    // In a file that parses, the fallback is per key: exp gets its default while expNext from the
    // same file is kept.
    EXPECT_EQ(s.exp, 0);
    EXPECT_EQ(s.expNext, 4);
    EXPECT_EQ(s.levelNumber, 0);
    // The four are quests, items, upgrades and prefs; exp.json is the one that is copied.
    EXPECT_EQ(s.mainResource, 0);
    // Four unreadable files moved aside, one copy of the file with the wrong value.
    EXPECT_EQ(world.CountFilesContaining(".corrupt-"), 5);
    // The write-back made them whole again.
    EXPECT_EQ(world.ReadJson("quests.json")["questsSolved"], 0);
    EXPECT_EQ(world.ReadJson("exp.json")["exp"], 0);
    EXPECT_TRUE(world.ReadJson("items.json")["items"].is_array());
}

// Plays version k of the save again and again: every saved value is derived from k, money is
// paid through RewardMainResource and the rest goes through SaveState, with the end-of-frame
// flush after each step. Runs in a child process until it is killed.
[[noreturn]] void WriteVersionsForever(FileWorld& world, int readyPipe) {
    world.Restart();
    PlayerState& s = *world.state;
    s.RestoreState();
    const GlobalConfig& c = *world.config;
    auto first = std::make_shared<PlayerChest>();
    auto second = std::make_shared<PlayerChest>();
    first->chestConfig = &c.chests[1].chestConfig;
    second->chestConfig = &c.chests[2].chestConfig;
    s.playerChests = {first, second};
    s.itemSlots = {&c.items[0], nullptr, nullptr, &c.items[2]};
    const char ready = 1;
    // The byte tells the parent that the setup is done and the versions begin. Both _exit codes
    // end the child without a signal, which the parent's check of the status then reports as a
    // failure.
    if (::write(readyPipe, &ready, 1) != 1) ::_exit(2);
    // Money is the first value of a version: the version it holds may be only partly written,
    // so it is written again whole before the next one.
    for (int k = std::max(1, static_cast<int>(s.mainResource)); k < 1'000'000; ++k) {
        // Halves are exact in binary, so k - 0.5 plus 0.5 gives exactly k. If the amount before
        // the payment ever reached the disk, say 6.5 for version 7, the parent would see money
        // that is not a whole number.
        s.mainResource = k - 0.5;
        s.RewardMainResource(0.5);
        // Flushing here puts the money of version k on disk before the other values of k, which
        // makes it the leading value in the parent's order check.
        FlushPreferencesIfDirty(*world.preferences);
        s.pearlResource = k;
        s.purchasedUpgrades.Set(&c.upgrades[0], k);
        s.purchasedUpgrades.Set(&c.upgrades[1], k);
        s.membersStates.Set(&c.members[0], k);
        s.itemsStates.Set(&c.items[0], {k, k});
        // Solved and claimed are kept equal, and the wave below stays 0, so the corrections made
        // by a restore have nothing to change in them.
        s.questsSolved = s.questsClaimed = k;
        s.questProgress = k;
        s.levelNumber = s.bestLevel = k;
        s.waveNumber = 0;
        // A float holds whole numbers exactly up to 2^24, well above the end of the loop, so no
        // version is rounded.
        first->time = second->time = static_cast<float>(k);
        // The remainder stays within 0 to 2, the indexes of items that exist; a restore would drop
        // others and the chest contents would no longer match.
        first->items = second->items = {k % 3};
        s.exp = s.expNext = k;
        s.facebookFriends = {"friend" + std::to_string(k)};
        s.SaveState();
        FlushPreferencesIfDirty(*world.preferences);
    }
    ::_exit(3);
}

// The version of each saved value, in the order SaveState writes them.
std::vector<int> VersionsInWriteOrder(const PlayerState& s, const GlobalConfig& c) {
    // A missing entry counts as version 0, the state before the writer finished its first save.
    auto levelOf = [](const auto* value) { return value ? *value : 0; };
    const ItemState* item = s.itemsStates.Find(&c.items[0]);
    // The test below reads positions 0 (money), 2 (first upgrade line) and 8 (first chest) and
    // compares neighbours, so a new value must go in at its place in the write order and those
    // positions must follow.
    std::vector<int> versions = {
        static_cast<int>(s.mainResource),
        s.pearlResource,
        levelOf(s.purchasedUpgrades.Find(&c.upgrades[0])),
        levelOf(s.membersStates.Find(&c.members[0])),
        item ? item->level : 0,
        s.questsSolved,
        s.questsClaimed,
        static_cast<int>(s.questProgress),
        s.playerChests.empty() ? 0 : static_cast<int>(s.playerChests[0]->time),
        s.exp,
        s.expNext,
        s.facebookFriends.empty() ? 0 : std::stoi(s.facebookFriends[0].substr(6)),
    };
    return versions;
}

TEST(RestoreCrashTest, AWriterKilledAtAnyMomentLeavesOneWholeVersionOfEachFile) {
    FileWorld world;
    std::mt19937 moments(20240611);  // fixed: the same kill moments every run
    int lastVersion = 0;
    // The folder is not cleared between rounds: a writer carries on from the files its killed
    // predecessor left, after the parent has restored them.
    for (int round = 0; round < 8; ++round) {
        int status = 0;
        // The writer works on the child's copy of the world, so the parent sees its progress
        // through the files alone. The delay lies between 0 and just under 30 milliseconds.
        ASSERT_NO_FATAL_FAILURE(KillWhileRunning([&](int ready) { WriteVersionsForever(world, ready); },
                                                 std::chrono::microseconds(moments() % 30000), status));
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself";

        // The parent's own stores know nothing of what the child wrote, so they are made anew
        // before the files are read.
        world.Restart();
        world.state->RestoreState();
        const PlayerState& s = *world.state;
        const std::vector<int> versions = VersionsInWriteOrder(s, *world.config);
        // Each file holds one whole version: chests agree with each other, both upgrade lines
        // and the item's level and count agree, money is a whole version.
        EXPECT_EQ(s.mainResource, static_cast<double>(versions[0]));
        // Version 0 means the chests were never saved, so there must be none; later versions have
        // both. The ASSERT guards the access to the second chest.
        ASSERT_EQ(s.playerChests.size(), versions[8] > 0 ? 2u : 0u);
        if (versions[8] > 0) {
            EXPECT_EQ(s.playerChests[1]->time, s.playerChests[0]->time);
            EXPECT_EQ(s.playerChests[0]->items, std::vector<int>{versions[8] % 3});
        }
        // Both lines are in one file and get the same k, so a difference would mean that parts of
        // two versions were mixed in it.
        const int* secondLine = s.purchasedUpgrades.Find(&world.config->upgrades[1]);
        EXPECT_EQ(secondLine ? *secondLine : 0, versions[2]);
        const ItemState* item = s.itemsStates.Find(&world.config->items[0]);
        if (item) {
            EXPECT_EQ(item->count, item->level);
        }
        // Across files, the writes happened in order: versions only fall along the write order,
        // and by at most one.
        for (size_t i = 1; i < versions.size(); ++i) {
            // A kill after the members of version 7 leaves 7, 7, 7, 7 and then 6 to the end. A
            // rise along the list would mean that a later value reached the disk before an earlier
            // one.
            EXPECT_LE(versions[i], versions[i - 1]) << "round " << round << " value " << i;
        }
        EXPECT_GE(versions.back(), versions.front() - 1) << "round " << round;
        // The level is a preference and is flushed after the files of its version, so it is not in
        // the list. It may lag behind the money by one version but must not run ahead of it.
        EXPECT_GE(s.levelNumber, versions.front() - 1);
        EXPECT_LE(s.levelNumber, versions.front());
        // The next round starts at the version found here, so progress must not go backwards from
        // round to round.
        EXPECT_GE(versions.front(), lastVersion) << "nothing written before was lost";
        lastVersion = versions.front();
    }
    EXPECT_GT(lastVersion, 0) << "the writer never got through one version";
    // The restore moves an unreadable file aside under such a name, so a file torn by any of the
    // kills would still be counted here after the last round.
    EXPECT_EQ(world.CountFilesContaining(".corrupt-"), 0) << "a torn file was found";
}

}  // namespace
}  // namespace ruvi::test
