// Saved values outside what play can make load as the nearest sound value, and one damaged entry
// of a list costs only that entry.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>

#include "file_world.h"
#include "platform/log_capture.h"
#include "test_world.h"

namespace ruvi {
namespace {

using nlohmann::json;
using test::FileWorld;
using test::LogCapture;
using test::TestWorld;

// One damaged save and the test that the restored state must pass. The values are either single
// integers for the preferences or the whole content of the named file.
struct RangeCase {
    const char* name;
    const char* file;  // "prefs.json" plants into the preferences
    json values;
    // Gets only the state, because the world is created later, inside the test; config entries are
    // therefore reached through globalConfig.
    std::function<bool(const PlayerState&)> sound;
};

// Money is saved as the two 32-bit halves of a double, the high half in mainResource2. With a zero
// low half, -1074790400 (0xBFF00000) is -1.0 and 2146435072 (0x7FF00000) is infinity; both load as
// 0. Counters below zero also load as 0, levels stop at 1'000'000 and quest progress at 1e18. A
// best level of 0 beside level 2 is raised to 2, since it may not be below the level. An overlong
// friend name is dropped, not shortened.
const RangeCase RANGE_CASES[] = {
    {"negative pearls",
     "pearlResource.json",
     {{"pearlResource", -5}},
     [](const PlayerState& s) { return s.pearlResource == 0; }},
    {"negative money",
     "prefs.json",
     {{"mainResource1", 0}, {"mainResource2", -1074790400}},
     [](const PlayerState& s) { return s.mainResource == 0; }},
    {"money that spells infinity",
     "prefs.json",
     {{"mainResource1", 0}, {"mainResource2", 2146435072}},
     [](const PlayerState& s) { return s.mainResource == 0; }},
    {"a quest progress of 1e308",
     "quests.json",
     {{"questProgress", 1e308}},
     [](const PlayerState& s) { return s.questProgress == 1e18; }},
    {"a negative quest progress",
     "quests.json",
     {{"questProgress", -2.5}},
     [](const PlayerState& s) { return s.questProgress == 0; }},
    {"level -1", "prefs.json", {{"level", -1}}, [](const PlayerState& s) { return s.levelNumber == 0; }},
    {"level 2^31-1",
     "prefs.json",
     {{"level", std::numeric_limits<int>::max()}, {"best_level", std::numeric_limits<int>::max()}},
     [](const PlayerState& s) { return s.levelNumber == 1'000'000 && s.bestLevel == 1'000'000; }},
    {"a best level below the level",
     "prefs.json",
     {{"level", 2}, {"best_level", 0}},
     [](const PlayerState& s) { return s.bestLevel == 2; }},
    {"negative experience",
     "exp.json",
     {{"exp", -4}, {"expNext", -1}},
     [](const PlayerState& s) { return s.exp == 0 && s.expNext == 0; }},
    {"negative spins and jackpot",
     "roulette.json",
     {{"free_spins", -1}, {"jackpot", -9}},
     [](const PlayerState& s) { return s.freeSpins == 0 && s.jackpot == 0; }},
    {"negative day counters",
     "daily.json",
     {{"dailyDays", -3}, {"day", -1}},
     [](const PlayerState& s) { return s.dailyDays == 0 && s.day == 0; }},
    {"an upgrade level of 2^31-1",
     "upgrades.json",
     {{"upgrades", json::array({{{"id", 1}, {"level", std::numeric_limits<int>::max()}}})}},
     [](const PlayerState& s) { return s.GetUpgradeLevel(s.globalConfig->upgrades[0]) == 1'000'000; }},
    {"a negative item count",
     "items.json",
     {{"items", json::array({{{"id", 10}, {"level", 0}, {"count", -7}}})}},
     [](const PlayerState& s) { return s.GetItemState(s.globalConfig->items[0]).count == 0; }},
    {"a thousand item slots",
     "items.json",
     {{"slots2", json(std::vector<int>(1000, 10))}},
     [](const PlayerState& s) { return s.itemSlots[3] == &s.globalConfig->items[0]; }},
    {"a chest that needs minus a minute",
     "chests2.json",
     {{"chests", json::array({{{"chestConfigId", 1}, {"time", -60.0}, {"itemsIds", json::array()}}})}},
     [](const PlayerState& s) { return s.playerChests.size() == 1 && s.playerChests[0]->time == 0; }},
    {"a friend's name of 100 kB",
     "facebook.json",
     {{"facebookFriends", {"ann", std::string(100000, 'x')}}},
     [](const PlayerState& s) { return s.facebookFriends == std::vector<std::string>{"ann"}; }},
};

TEST(RestoreRanges, ValuesOutsideTheirRangeLoadTheNearestSoundValueWithAWarning) {
    for (const RangeCase& c : RANGE_CASES) {
        SCOPED_TRACE(c.name);
        // A fresh world for each case, so nothing planted earlier can satisfy or spoil a later
        // check.
        TestWorld world;
        // Made a std::string because comparing two char pointers would compare addresses, not
        // text.
        if (std::string(c.file) == "prefs.json") {
            // Preferences are set key by key as int, so values in these cases must fit an int.
            for (const auto& [key, value] : c.values.items()) world.preferences.SetInt(key, value.get<int>());
        } else {
            world.saveStore.SetFileJson(c.file, c.values);
        }
        // Starts after the planting, so the warnings counted come from the restore.
        LogCapture log;
        world.state.RestoreState();
        EXPECT_TRUE(c.sound(world.state)) << log.Text();
        // At least one, not exactly one, because a case may plant several bad values, such as both
        // level and best_level.
        EXPECT_GE(log.Count("warning"), 1) << log.Text();
    }
}

TEST(RestoreRanges, ADamagedEntryDropsOnlyThatEntryAndTheFileIsKeptAsideOnce) {
    FileWorld world;
    // The second entry misspells its key, so its level is missing, and the fourth has a boolean,
    // which is not accepted as an integer. The first and third are sound and must survive between
    // them.
    const std::string original =
        R"({"upgrades": [{"id": 1, "level": 2}, {"id": 2, "levle": 1}, {"id": 3, "level": 4}, {"id": 5, "level": true}]})";
    world.WriteFile("upgrades.json", original);
    // The ids 10 and 11 belong to the first two items of the config; the text between them is the
    // damaged slot.
    world.WriteFile("items.json", R"({"items": [], "slots2": [10, "x", 11]})");
    LogCapture log;
    world.state->RestoreState();
    const PlayerState& s = *world.state;
    EXPECT_EQ(s.GetUpgradeLevel(world.config->upgrades[0]), 2);
    // With its entry dropped, the upgrade reads as level 0, like one that was never bought.
    EXPECT_EQ(s.GetUpgradeLevel(world.config->upgrades[1]), 0);
    EXPECT_EQ(s.GetUpgradeLevel(world.config->upgrades[2]), 4);
    EXPECT_EQ(s.itemSlots[0], &world.config->items[0]);
    EXPECT_EQ(s.itemSlots[1], nullptr) << "a damaged slot is empty and keeps the next in its place";
    EXPECT_EQ(s.itemSlots[2], &world.config->items[1]);
    // Messages name the zero-based position in the list, not the id: id 2 is [1] and id 5 is [3].
    EXPECT_EQ(log.Count("a damaged entry is left out: [1]: the field \"level\" is missing"), 1) << log.Text();
    EXPECT_EQ(log.Count("[3].level: expected an integer"), 1) << log.Text();
    EXPECT_EQ(world.CountFilesContaining("upgrades.json.corrupt-"), 1) << "one copy, however many entries";
    EXPECT_EQ(world.CountFilesContaining("items.json.corrupt-"), 1);
    // The write-back keeps the sound entries, and the copy keeps the file as it was.
    EXPECT_EQ(world.ReadJson("upgrades.json")["upgrades"].size(), 2u);
    // The copy's name has a varying end, so it is found by its prefix. A loop without a match
    // would check nothing, which is why the count above matters.
    for (const auto& entry : std::filesystem::directory_iterator(world.folder)) {
        if (entry.path().filename().string().starts_with("upgrades.json.corrupt-")) {
            std::ifstream in(entry.path());
            // Compared as raw text: the copy must keep the misspelled key and the spacing, so
            // parsing and writing the JSON again would not do.
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), original);
        }
    }
}

}  // namespace
}  // namespace ruvi
