/*
 * Pins down how the state is laid out in its stores: file and key names, order of writes, list
 * order, and values that must come back exactly. Some tests save into in-memory stores and compare
 * the JSON or the preference keys, while the money test goes through real files and a restart. Two
 * recording stores wrap the in-memory ones and share one log, which makes the order across both
 * kinds of store visible. Changing an expected key or format here means that existing saves would
 * no longer be read the same way.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "file_world.h"
#include "platform/services/utc_time.h"
#include "state/save_keys.h"
#include "test_world.h"

namespace ruvi::test {
namespace {

using nlohmann::json;

// Forwards to the test stores and logs every write of both, in order, as "file:key" (or
// "file:key1+key2" for keys written together, in key order), "pref:key" and "flush".
class RecordingSaveStore final : public ISaveStore {
public:
    RecordingSaveStore(InMemorySaveStore& inner, std::vector<std::string>& log)
        : inner_(inner), log_(log) {}
    // Reads are passed on without a log line, so the log holds writes alone.
    std::optional<json> Get(const std::string& file, const std::string& key) override {
        return inner_.Get(file, key);
    }
    void SetValues(const std::string& file, json values) override {
        std::string keys;
        // A json object iterates in key order, so the joined text does not depend on the order in
        // which the caller filled it.
        for (const auto& [key, value] : values.items()) keys += (keys.empty() ? "" : "+") + key;
        // The line is built and logged first, because `values` is moved away in the next step.
        log_.push_back(file + ":" + keys);
        inner_.SetValues(file, std::move(values));
    }

protected:
    void ReportWrongType(const std::string&, const std::string&, const std::string&) override {}

private:
    InMemorySaveStore& inner_;
    std::vector<std::string>& log_;
};

class RecordingPreferences final : public IPreferenceStore {
public:
    RecordingPreferences(IPreferenceStore& inner, std::vector<std::string>& log)
        : inner_(inner), log_(log) {}
    bool HasKey(const std::string& key) const override { return inner_.HasKey(key); }
    int GetInt(const std::string& key, int d) const override { return inner_.GetInt(key, d); }
    float GetFloat(const std::string& key, float d) const override { return inner_.GetFloat(key, d); }
    std::string GetString(const std::string& key, const std::string& d) const override {
        return inner_.GetString(key, d);
    }
    // The comma runs both parts in turn: first the log line, then the write.
    void SetInt(const std::string& key, int value) override { Log(key), inner_.SetInt(key, value); }
    void SetFloat(const std::string& key, float value) override { Log(key), inner_.SetFloat(key, value); }
    void SetString(const std::string& key, const std::string& value) override {
        Log(key), inner_.SetString(key, value);
    }
    bool IsDirty() const override { return inner_.IsDirty(); }
    void Flush() override {
        // Flushes share the log with the writes, so a test can see which writes a flush came
        // after.
        log_.push_back("flush");
        inner_.Flush();
    }

private:
    void Log(const std::string& key) { log_.push_back("pref:" + key); }
    IPreferenceStore& inner_;
    std::vector<std::string>& log_;
};

// Comparing bits is stricter than ==, which takes -0.0 and 0.0 as equal.
std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

struct MoneyCase {
    const char* name;
    double value;
};

// Values that a careless split or rejoin would damage. A low half with bit 31 set is a negative
// int, and widening it with its sign would fill the high half with ones. The value above 2^53
// would be rounded if it passed through a float.
const MoneyCase MONEY_CASES[] = {
    {"a tenth, whose low half has bit 31 set", 0.1},
    {"above 2^53", 9007199254740994.0},
    {"negative low half", std::bit_cast<double>(std::uint64_t{0x41D0'0000'8000'0001})},
    {"negative zero", -0.0},
    {"smallest subnormal", std::numeric_limits<double>::denorm_min()},
    {"largest double", std::numeric_limits<double>::max()},
    {"negative fraction", -1234.5678},
};

// The low int carries bits 0 to 31 and the high int bits 32 to 63. For 0.1, whose bits are
// 0x3FB999999999999A, they are 0x9999999A and 0x3FB99999.
TEST(SaveDoubleTest, KeepsEveryBitInTwoInts) {
    for (const MoneyCase& c : MONEY_CASES) {
        InMemoryPreferenceStore prefs;
        PlayerState::SaveDouble(prefs, c.value, "low", "high");
        const std::uint64_t bits = Bits(c.value);
        EXPECT_EQ(prefs.GetInt("low"), std::bit_cast<std::int32_t>(static_cast<std::uint32_t>(bits)))
            << c.name;
        EXPECT_EQ(prefs.GetInt("high"), std::bit_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32)))
            << c.name;
        EXPECT_EQ(Bits(PlayerState::LoadDouble(prefs, "low", "high")), bits) << c.name;
    }
}

TEST(SaveDoubleTest, FlushesAndAbsentKeysReadAsZero) {
    InMemoryPreferenceStore prefs;
    // Two absent halves read as zero ints, which join to positive zero.
    EXPECT_EQ(Bits(PlayerState::LoadDouble(prefs, "low", "high")), Bits(0.0));
    PlayerState::SaveDouble(prefs, 2.5, "low", "high");
    // One flush serves both halves. The high one is among the flushed values, so the flush comes
    // after both were set.
    EXPECT_EQ(prefs.FlushCount(), 1);
    EXPECT_FALSE(prefs.IsDirty());
    EXPECT_TRUE(prefs.FlushedValues().contains("high"));
}

TEST(SaveDoubleTest, MoneyIsBitExactThroughTheFilesAndARestore) {
    FileWorld world;
    for (const MoneyCase& c : MONEY_CASES) {
        world.state->mainResource = c.value;
        world.state->SaveMainResource();
        // New stores over the same folder make sure the value comes from the files and not from
        // memory.
        world.Restart();
        world.state->RestoreState();
        // Play never makes money negative; a save holding such an amount restores as none.
        EXPECT_EQ(Bits(world.state->mainResource), Bits(c.value < 0 ? 0.0 : c.value)) << c.name;
    }
    // The low half of 0.1 is on disk as a negative int.
    world.state->mainResource = 0.1;
    world.state->SaveMainResource();
    // The low half is 0x9999999A, which as an int is -1717986918.
    EXPECT_LT(world.ReadJson("prefs.json")["mainResource1"].get<int>(), 0);
}

// The log is compared as a whole and is not cleared after Init, so a write made by Init would fail
// the test too.
TEST(SaveStateTest, WritesTheTwelveGroupsInOrderAndNothingElse) {
    TestWorld world;
    std::vector<std::string> log;
    RecordingSaveStore save(world.saveStore, log);
    RecordingPreferences prefs(world.preferences, log);
    // A separate state on the recording stores; the one inside `world` would bypass them.
    PlayerState state(*world.config, {&save, &prefs, &world.settings, &world.random, &world.clock});
    state.Init();
    state.SaveState();
    const std::vector<std::string> expected = {
        "pref:mainResource1", "pref:mainResource2", "flush",
        "pearlResource.json:pearlResource",
        "upgrades.json:upgrades",
        "members.json:members",
        "items.json:items",
        "items.json:slots2",
        "quests.json:questProgress+questsClaimed+questsSolved",
        "pref:level", "pref:best_level", "pref:wave",
        "chests2.json:chests",
        "exp.json:exp+expNext",
        "facebook.json:facebookFriends+isFacebookConnected",
        "rate.json:isRate",
    };
    EXPECT_EQ(log, expected);
}

// The lists follow the order in which entries were set, not their ids: upgrade 5 stays ahead of
// upgrade 1. Empty slots are written as -1 so that the filled ones keep their positions.
TEST(SaveLayoutTest, MapsKeepTheStateOrderAndSlotsAndChestsTheirPlaces) {
    TestWorld world;
    PlayerState& s = world.state;
    const GlobalConfig& c = *world.config;
    s.purchasedUpgrades.Set(&world.Line(5), 2);
    s.purchasedUpgrades.Set(&world.Line(1), 7);
    s.membersStates.Set(&c.members[1], 1);
    s.membersStates.Set(&c.members[0], 3);
    s.itemsStates.Set(&c.items[2], {1, 2});
    s.itemsStates.Set(&c.items[0], {0, 1});
    s.itemSlots = {nullptr, &c.items[0], nullptr, &c.items[2]};
    auto held = std::make_shared<PlayerChest>();
    held->chestConfig = &c.chests[1].chestConfig;
    // 12.5 has an exact binary form, so the JSON comparison needs no tolerance.
    held->time = 12.5f;
    held->items = {0, 2};
    // A chest without a config still takes its place in the list and is saved with the id -1.
    auto kindless = std::make_shared<PlayerChest>();
    s.playerChests = {held, kindless};
    s.SaveState();

    EXPECT_EQ(world.saveStore.FileJson("upgrades.json")["upgrades"],
              json::parse(R"([{"id":5,"level":2},{"id":1,"level":7}])"));
    EXPECT_EQ(world.saveStore.FileJson("members.json")["members"],
              json::parse(R"([{"id":2,"level":1},{"id":1,"level":3}])"));
    EXPECT_EQ(world.saveStore.FileJson("items.json"),
              json::parse(R"({"items":[{"id":12,"level":1,"count":2},{"id":10,"level":0,"count":1}],
                              "slots2":[-1,10,-1,12]})"));
    EXPECT_EQ(world.saveStore.FileJson("chests2.json")["chests"],
              json::parse(R"([{"chestConfigId":2,"time":12.5,"itemsIds":[0,2]},
                              {"chestConfigId":-1,"time":0.0,"itemsIds":[]}])"));
}

// Setting one flag at a time exposes two names swapped in saving or loading, which a test with all
// flags set would miss.
TEST(SaveLayoutTest, TutorialFlagsAreSavedByNameAndEachComesBack) {
    const std::pair<const char*, bool TutorialState::*> flags[] = {
        {"Intro", &TutorialState::Intro},       {"Fish", &TutorialState::Fish},
        {"Chest", &TutorialState::Chest},       {"Boss", &TutorialState::Boss},
        {"BossLost", &TutorialState::BossLost}, {"Roulette", &TutorialState::Roulette},
        {"Map", &TutorialState::Map},           {"Restart", &TutorialState::Restart},
        {"Upgrade", &TutorialState::Upgrade},   {"Team", &TutorialState::Team},
        {"Items", &TutorialState::Items},       {"Tutorial5_Spawned", &TutorialState::Tutorial5_Spawned},
        {"Task", &TutorialState::Task},
    };
    for (const auto& [name, flag] : flags) {
        TestWorld world;
        world.state.tutorial.*flag = true;
        world.state.SaveTutorial();
        const json saved = world.saveStore.FileJson("tutorial.json")["tutorials"];
        // All thirteen flags are written, the false ones too.
        EXPECT_EQ(saved.size(), 13u);
        for (const auto& [other, ignored] : flags) {
            EXPECT_EQ(saved.at(other), std::string(other) == name) << name << " / " << other;
        }
        // Clears the memory first, so that whatever is set afterwards was read from the file.
        world.state.tutorial = {};
        world.state.LoadTutorial();
        TutorialState expected;
        expected.*flag = true;
        EXPECT_EQ(world.state.tutorial, expected) << name;
    }
}

// A missing flag counts as false, and its absence is not reported as a wrong type.
TEST(SaveLayoutTest, AFlagMissingFromTheFileReadsFalse) {
    TestWorld world;
    world.saveStore.SetFileJson("tutorial.json", {{"tutorials", {{"Boss", true}}}});
    world.state.LoadTutorial();
    TutorialState expected;
    expected.Boss = true;
    EXPECT_EQ(world.state.tutorial, expected);
    EXPECT_TRUE(world.saveStore.WrongTypeReports().empty());
}

TEST(SaveLayoutTest, DailyFieldsRoundTripWithTheClockTextExact) {
    using namespace std::chrono;
    // The offset is one day, one hour, one minute and 1.123456 seconds, so each part of the text
    // down to the microseconds is in use.
    const UtcTime times[] = {ZERO_DATE, ManualClock::DEFAULT_START + 90061123456us};
    for (UtcTime time : times) {
        TestWorld world;
        world.state.dailyDays = 1;
        world.state.dayCheckTime = time;
        world.state.day = 4;
        world.state.dailyReward = true;
        world.state.SaveDaily();
        EXPECT_EQ(world.saveStore.FileJson("daily.json")["dayCheckTime"], FormatUtcTime(time));
        // A second state on the same services starts without the values, so they can only come
        // from the store.
        PlayerState fresh(*world.config, world.state.services);
        fresh.RestoreDaily();
        EXPECT_EQ(fresh.dailyDays, 1);
        EXPECT_EQ(fresh.dayCheckTime, time);
        EXPECT_EQ(fresh.day, 4);
        EXPECT_TRUE(fresh.dailyReward);
    }
    TestWorld empty;
    // Without a saved day, restoring must replace this time with ZERO_DATE and not leave it
    // standing.
    empty.state.dayCheckTime = ManualClock::DEFAULT_START;
    empty.state.RestoreDaily();
    EXPECT_EQ(empty.state.dayCheckTime, ZERO_DATE);
    EXPECT_EQ(FormatUtcTime(ZERO_DATE), "0001-01-01T00:00:00.000000Z");
}

TEST(SaveLayoutTest, FishFlagsBonusesAndTheWheelHaveTheirKeys) {
    TestWorld world;
    PlayerState& s = world.state;
    // Each kind gets an entry with both flags off, so that zeros are written for kinds never met.
    for (const auto* list : {&world.config->fishes, &world.config->bossFishes}) {
        for (const FishTemplate& fish : *list) s.fishStates.Set(&fish.fishConfig, {fish.fishConfig.id, false, false});
    }
    s.fishStates.Set(&world.config->fishes[1].fishConfig, {1, true, true});
    s.fishStates.Set(&world.config->bossFishes[0].fishConfig, {5, true, false});
    s.SaveFishState();
    EXPECT_EQ(world.preferences.GetInt("fc1"), 1);
    EXPECT_EQ(world.preferences.GetInt("fr1"), 1);
    EXPECT_EQ(world.preferences.GetInt("fr5"), 1);
    // The default of -1 separates a stored 0 from a key that was never written.
    EXPECT_EQ(world.preferences.GetInt("fc5", -1), 0);
    EXPECT_EQ(world.preferences.GetInt("fc0", -1), 0);
    EXPECT_EQ(world.preferences.GetInt("fr6", -1), 0);

    // 37.5 is exact as a float, so plain equality is enough.
    s.goldTime = 37.5f;
    s.gold = true;
    s.SaveBonuses();
    EXPECT_EQ(world.preferences.GetFloat("goldTime"), 37.5f);
    EXPECT_EQ(world.preferences.GetInt("isGold"), 1);

    s.freeSpins = 3;
    s.jackpot = 9;
    s.SaveRoulette();
    // Compares the whole file, so an extra or renamed key fails as well.
    EXPECT_EQ(world.saveStore.FileJson("roulette.json"), json::parse(R"({"free_spins":3,"jackpot":9})"));
}

}  // namespace
}  // namespace ruvi::test
