/*
 * Exercises the in-memory save store through its inspection calls. It checks what a save leaves in
 * a file's JSON, how a stored value of another type is answered and reported, and which integers
 * an int load accepts. Each test builds its own store, empty or planted with JSON, so no state
 * passes between tests.
 */
#include "platform/stores/in_memory_save_store.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace ruvi {
namespace {

TEST(InMemorySaveStore, KeepsFilesOpenToInspection) {
    InMemorySaveStore store;
    store.Save("quests.json", "questsSolved", 3);
    store.Save("items.json", "slots2", std::vector<int>{4, -1});
    EXPECT_EQ(store.FileJson("quests.json"), (nlohmann::json{{"questsSolved", 3}}));
    EXPECT_EQ(store.FileJson("items.json")["slots2"], (nlohmann::json{4, -1}));
    EXPECT_TRUE(store.FileJson("exp.json").is_null());
    EXPECT_EQ(store.Files().size(), 2u);
    EXPECT_EQ(store.SetCount(), 2);
    EXPECT_EQ(store.Load("items.json", "slots2", std::vector<int>{}), (std::vector<int>{4, -1}));
}

TEST(InMemorySaveStore, PlantedFilesAndWrongTypes) {
    InMemorySaveStore store{{{"quests.json", {{"questsSolved", 2.5}, {"questsClaimed", 1}}}}};
    EXPECT_EQ(store.Load("quests.json", "questsSolved", 0), 0);
    EXPECT_EQ(store.Load("quests.json", "questsClaimed", 0), 1);
    store.SetFileJson("rate.json", {{"isRate", 1}});
    // The number 1 is not taken as a bool. Like 2.5 read as an int above, it gives the caller's
    // default and adds one report, and the reports stand in the order of the loads.
    EXPECT_FALSE(store.Load("rate.json", "isRate", false));
    ASSERT_EQ(store.WrongTypeReports().size(), 2u);
    EXPECT_EQ(store.WrongTypeReports()[0].file, "quests.json");
    EXPECT_EQ(store.WrongTypeReports()[0].key, "questsSolved");
    EXPECT_EQ(store.WrongTypeReports()[1].key, "isRate");
    // Planting through the constructor or SetFileJson is not counted as a save.
    EXPECT_EQ(store.SetCount(), 0);
    EXPECT_THROW(store.SetFileJson("x.json", nlohmann::json::array()), std::invalid_argument);
    EXPECT_THROW(store.Save("../x.json", "k", 1), std::invalid_argument);
}

TEST(InMemorySaveStore, IntegersAreExact) {
    InMemorySaveStore store{{{"f.json",
                              {{"min", -2147483648LL},
                               {"max", 2147483647},
                               {"over", 2147483648LL},
                               {"flag", true},
                               {"whole", 3.0}}}}};
    EXPECT_EQ(store.Load("f.json", "min", 0), -2147483647 - 1);
    EXPECT_EQ(store.Load("f.json", "max", 0), 2147483647);
    // 2147483648 is one past the int maximum, so the default 5 comes back instead of a wrapped
    // value. Asked for as int64 below, the same key loads whole.
    EXPECT_EQ(store.Load("f.json", "over", 5), 5);
    EXPECT_EQ(store.Load("f.json", "flag", 5), 5);
    EXPECT_EQ(store.Load("f.json", "whole", 5), 5);
    EXPECT_EQ(store.Load("f.json", "over", std::int64_t{0}), 2147483648LL);
    EXPECT_FLOAT_EQ(store.Load("f.json", "max", 0.f), 2147483647.f);
}

}  // namespace
}  // namespace ruvi
