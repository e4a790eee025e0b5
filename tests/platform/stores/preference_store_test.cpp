// The rules both preference stores share, run against each.
#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <list>
#include <memory>

#include "platform/log_capture.h"
#include "platform/services/manual_clock.h"
#include "platform/stores/file_preference_store.h"
#include "platform/stores/in_memory_preference_store.h"
#include "platform/temp_folder.h"
#include "platform/stores/opened_stores.h"
#include "platform/services/system_clock.h"

namespace ruvi {
namespace {

using test::LogCapture;
using test::TempFolder;

// Makes a store; Reopen gives the view a fresh start of the game would have.
class StoreMaker {
public:
    virtual ~StoreMaker() = default;
    // Flushes the current store first, then returns a second one that knows only what was flushed.
    // The current store stays usable, so a test can compare the two.
    virtual std::unique_ptr<IPreferenceStore> Reopen(IPreferenceStore& current) = 0;
    std::unique_ptr<IPreferenceStore> store;
};

class FileMaker final : public StoreMaker {
public:
    FileMaker() { store = Open(); }
    std::unique_ptr<IPreferenceStore> Reopen(IPreferenceStore& current) override {
        current.Flush();
        return Open();
    }
    TempFolder folder;
    // A list never moves its elements, so the folder given to the first store keeps its address
    // when Reopen adds another. Being declared after the temporary folder, the views are destroyed
    // before it.
    std::list<StoreFolder> views;

private:
    std::unique_ptr<IPreferenceStore> Open() {
        // Every call opens a new StoreFolder on the same path, so the returned store starts from
        // the files and not from the memory of an earlier view.
        return std::make_unique<FilePreferenceStore>(views.emplace_back(folder.Path(), SharedSystemClock()));
    }
};

class MemoryMaker final : public StoreMaker {
public:
    MemoryMaker() { store = std::make_unique<InMemoryPreferenceStore>(); }
    std::unique_ptr<IPreferenceStore> Reopen(IPreferenceStore& current) override {
        current.Flush();
        // Built from the flushed values, not the live ones, so a value that was set but never
        // flushed would be missing, as it would be after a restart on disk. The cast throws if it
        // is handed a store of another kind.
        return std::make_unique<InMemoryPreferenceStore>(
            dynamic_cast<InMemoryPreferenceStore&>(current).FlushedValues());
    }
};

template <typename Maker>
class PreferenceStoreTest : public ::testing::Test {
protected:
    Maker maker;
    // Members are initialised in the order of their declaration, so maker has to stand above this
    // reference to the store it owns.
    IPreferenceStore& store = *maker.store;
    LogCapture log;
};

using Makers = ::testing::Types<FileMaker, MemoryMaker>;
// Runs each TYPED_TEST below once per maker. The fixture is a template, which is why the tests
// reach its members through this->.
TYPED_TEST_SUITE(PreferenceStoreTest, Makers);

TYPED_TEST(PreferenceStoreTest, IntsRoundTripExactlyOverTheWholeInt32Range) {
    constexpr int MIN = std::numeric_limits<int>::min();
    constexpr int MAX = std::numeric_limits<int>::max();
    // Money is two int32 halves of a double's bits; 0.1 has bit 31 set in its low half.
    const auto money = std::bit_cast<std::uint64_t>(0.1);
    // The low half of 0.1 is 0x9999999A, which becomes -1717986918 as an int; the high half,
    // 0x3FB99999, stays positive.
    const int low = static_cast<int>(static_cast<std::uint32_t>(money));
    const int high = static_cast<int>(static_cast<std::uint32_t>(money >> 32));
    // Makes sure the sample really covers a negative half; with a positive one the sign handling
    // below would go untested.
    ASSERT_LT(low, 0);
    const std::pair<const char*, int> values[] = {
        {"min", MIN}, {"max", MAX},           {"minusOne", -1},
        {"zero", 0},  {"mainResource1", low}, {"mainResource2", high},
    };
    for (const auto& [key, value] : values) this->store.SetInt(key, value);
    const auto reopened = this->maker.Reopen(this->store);
    for (const auto& [key, value] : values) {
        EXPECT_EQ(reopened->GetInt(key, 12345), value) << key;
    }
    // Each half passes through uint32 before it is widened. Widening the negative low half
    // directly would fill the upper 32 bits with ones, and the OR would then destroy the high
    // half.
    const auto bits =
        static_cast<std::uint64_t>(static_cast<std::uint32_t>(reopened->GetInt("mainResource1"))) |
        static_cast<std::uint64_t>(static_cast<std::uint32_t>(reopened->GetInt("mainResource2")))
            << 32;
    EXPECT_EQ(std::bit_cast<double>(bits), 0.1);
}

TYPED_TEST(PreferenceStoreTest, FloatsAndStringsRoundTripExactly) {
    this->store.SetFloat("goldTime", 0.1f);
    this->store.SetFloat("whole", 2.f);
    // The smallest positive float is lost if a store rounds it or writes too few digits.
    this->store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    this->store.SetString("name", "Рыбак \"quoted\"");
    const auto reopened = this->maker.Reopen(this->store);
    EXPECT_EQ(reopened->GetFloat("goldTime"), 0.1f);
    EXPECT_EQ(reopened->GetFloat("whole"), 2.f);
    EXPECT_EQ(reopened->GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(reopened->GetString("name"), "Рыбак \"quoted\"");
}

TYPED_TEST(PreferenceStoreTest, TypesAreExact) {
    this->store.SetInt("level", 3);
    this->store.SetFloat("goldTime", 2.f);
    this->store.SetString("text", "5");
    const auto reopened = this->maker.Reopen(this->store);
    // The live store and the reopened one must agree, so a value's type has to survive the trip as
    // well: 2.f must not come back as the int 2.
    for (IPreferenceStore* s : {&this->store, reopened.get()}) {
        EXPECT_EQ(s->GetFloat("level", -1.f), -1.f);
        EXPECT_EQ(s->GetInt("goldTime", -1), -1);
        EXPECT_EQ(s->GetInt("text", -1), -1);
        EXPECT_EQ(s->GetString("level", "d"), "d");
        // A value of another type still counts as present; only its typed getters fall back to the
        // default.
        EXPECT_TRUE(s->HasKey("level"));
        EXPECT_FALSE(s->HasKey("wave"));
        EXPECT_EQ(s->GetInt("wave", 7), 7);
    }
    // Reported once per key and store, not at every read or getter.
    EXPECT_EQ(this->log.Count("\"level\""), 2) << this->log.Text();
}

TYPED_TEST(PreferenceStoreTest, SetMarksDirtyAndFlushCleans) {
    EXPECT_FALSE(this->store.IsDirty());
    this->store.SetInt("wave", 1);
    EXPECT_TRUE(this->store.IsDirty());
    this->store.Flush();
    EXPECT_FALSE(this->store.IsDirty());
    // Setting the value it already holds marks the store dirty again.
    this->store.SetInt("wave", 1);
    EXPECT_TRUE(this->store.IsDirty());
}

TEST(InMemoryPreferenceStore, CountsFlushesAndKeepsWhatWasFlushed) {
    InMemoryPreferenceStore store{{{"level", 2}}};
    store.SetInt("level", 3);
    // The flushed values are a separate state: they still hold the planted 2 while the live value
    // is 3.
    EXPECT_EQ(store.FlushedValues()["level"], 2);
    EXPECT_EQ(store.FlushCount(), 0);
    store.Flush();
    // A flush with nothing new is counted too, so the count follows the calls and not the changes.
    store.Flush();
    EXPECT_EQ(store.FlushCount(), 2);
    EXPECT_EQ(store.FlushedValues()["level"], 3);
    EXPECT_EQ(store.GetFloat("level"), 0.f);
    EXPECT_EQ(store.WrongTypeKeys(), std::vector<std::string>{"level"});
}

class FilePreferenceStoreTest : public ::testing::Test {
protected:
    TempFolder folder;
    LogCapture log;
};

TEST_F(FilePreferenceStoreTest, WritesOnlyOnAFlushThatHasSomethingToWrite) {
    test::OpenedPreferences store(folder.Path());
    store->Flush();
    // A flush of a clean store must not even create an empty file.
    EXPECT_TRUE(folder.Names().empty());
    store->SetInt("level", 4);
    store->SetFloat("goldTime", 1.5f);
    EXPECT_TRUE(folder.Names().empty());
    store->Flush();
    EXPECT_EQ(folder.Names(), std::set<std::string>{"prefs.json"});
    EXPECT_EQ(nlohmann::json::parse(folder.Read("prefs.json")),
              (nlohmann::json{{"level", 4}, {"goldTime", 1.5}}));
    // Parsing accepts any layout, so this looks at the raw text to pin the space after the colon.
    EXPECT_NE(folder.Read("prefs.json").find("\"level\": 4"), std::string::npos);
}

TEST_F(FilePreferenceStoreTest, AFailedFlushKeepsTheValuesInMemoryAndTheNextWriteRetries) {
    test::OpenedPreferences store(folder.Path());
    store->SetInt("level", 4);
    // A directory under the file's own name makes the write fail, and removing it later clears the
    // way.
    std::filesystem::create_directory(folder / "prefs.json");
    store->Flush();
    EXPECT_FALSE(store.folder.Health().saving);
    EXPECT_NE(store.folder.Health().problem.find("prefs.json"), std::string::npos) << store.folder.Health().problem;
    EXPECT_EQ(store->GetInt("level"), 4);
    std::filesystem::remove(folder / "prefs.json");
    // Only "wave" is set after the failure, yet "level" must be found on reopening: the next write
    // carries every value that is still in memory.
    store->SetInt("wave", 2);
    store->Flush();
    EXPECT_TRUE(store.folder.Health().saving);
    EXPECT_EQ(test::OpenedPreferences(folder.Path())->GetInt("level"), 4);
}

TEST_F(FilePreferenceStoreTest, ABrokenFileGivesDefaultsAndIsKeptAside) {
    folder.Write("prefs.json", R"({"level": 4, "wave")");
    // Never advanced, so the time in the name of the file kept aside is known beforehand.
    ManualClock clock;
    test::OpenedPreferences store(folder.Path(), clock);
    EXPECT_EQ(store->GetInt("level", 0), 0);
    EXPECT_EQ(folder.Names(), std::set<std::string>{"prefs.json.corrupt-20200101T000000Z"});
    EXPECT_EQ(log.Count("warning"), 1);
    // The text stops after 19 characters, where a colon is due, so the error is placed at column
    // 20, just past the end.
    EXPECT_NE(log.Text().find("line 1, column 20"), std::string::npos) << log.Text();
    // With the broken file moved aside, the store can write a new one under the usual name.
    store->SetInt("level", 1);
    store->Flush();
    EXPECT_EQ(test::OpenedPreferences(folder.Path())->GetInt("level"), 1);
}

TEST_F(FilePreferenceStoreTest, HandEditedWrongTypesGiveDefaultsAndACopyIsKept) {
    const std::string original =
        R"({"level": 2.5, "wave": 2147483648, "best_level": "9", "Music": 1, "goldTime": 3})";
    folder.Write("prefs.json", original);
    ManualClock clock;
    test::OpenedPreferences store(folder.Path(), clock);
    EXPECT_EQ(store->GetInt("level", 0), 0);
    EXPECT_EQ(store->GetInt("wave", 0), 0);
    EXPECT_EQ(store->GetInt("best_level", 0), 0);
    // A single bad value does not spoil the file: the valid neighbours are still read.
    EXPECT_EQ(store->GetInt("Music", 0), 1);
    EXPECT_EQ(store->GetFloat("goldTime", 0.f), 0.f);
    // One warning for each bad key: 2.5 is no int, 2147483648 is one past the int maximum, "9" is
    // a string, and 3 is stored as an integer where a float is asked for. "Music" is a proper int
    // and adds none.
    EXPECT_EQ(log.Count("warning"), 4) << log.Text();
    EXPECT_EQ(folder.Read("prefs.json.corrupt-20200101T000000Z"), original);
}

}  // namespace
}  // namespace ruvi
