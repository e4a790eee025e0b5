/*
 * Pins the mapping between the enumeration names used in content and their numbers. One test
 * checks chosen names against literal numbers, so a reordered enumeration fails here; the other
 * walks the numbers of each enumeration up from zero and takes each one to its name and back.
 */
#include "state/content/content_enums.h"

#include <gtest/gtest.h>

namespace ruvi {
namespace {

// Content spells enumerations by name; the numbers behind the names are saved and must not move.
TEST(ContentEnums, NamesMapToTheFixedNumbers) {
    EXPECT_EQ(EnumFromName<UpgradeType>("FishValue"), UpgradeType::FishValue);
    EXPECT_EQ(static_cast<int>(*EnumFromName<UpgradeType>("NetPrice")), 18);
    EXPECT_EQ(static_cast<int>(*EnumFromName<UpgradeType>("ReduceBoatPrice")), 16);
    EXPECT_EQ(static_cast<int>(*EnumFromName<UpgradeAffectType>("Multiply")), 1);
    EXPECT_EQ(static_cast<int>(*EnumFromName<ChestType>("Nothing")), 3);
    EXPECT_EQ(static_cast<int>(*EnumFromName<QuestType>("MAP")), 16);
    EXPECT_EQ(static_cast<int>(*EnumFromName<BoostType>("RESTART")), 2);
    EXPECT_FALSE(EnumFromName<UpgradeType>("damage").has_value()) << "names are case-sensitive";
    EXPECT_FALSE(EnumFromName<QuestType>("").has_value());
}

template <typename Enum>
void ExpectEveryNumberNamedOnce(int count) {
    // The numbers must run from 0 to count - 1 without gaps. A name table of another size ends
    // this helper before the loop.
    ASSERT_EQ(EnumNames(Enum{}).size(), static_cast<size_t>(count));
    for (int number = 0; number < count; ++number) {
        const auto value = static_cast<Enum>(number);
        const std::string_view name = EnumToName(value);
        EXPECT_FALSE(name.empty()) << number;
        // The way back also catches a name shared by two numbers, since the lookup can return only
        // one of them.
        EXPECT_EQ(EnumFromName<Enum>(name), value) << name;
    }
}

TEST(ContentEnums, EveryValueHasOneName) {
    ExpectEveryNumberNamedOnce<UpgradeType>(UPGRADE_TYPE_COUNT);
    ExpectEveryNumberNamedOnce<UpgradeAffectType>(UPGRADE_AFFECT_TYPE_COUNT);
    ExpectEveryNumberNamedOnce<ChestType>(CHEST_TYPE_COUNT);
    ExpectEveryNumberNamedOnce<QuestType>(QUEST_TYPE_COUNT);
    ExpectEveryNumberNamedOnce<BoostType>(BOOST_TYPE_COUNT);
    EXPECT_EQ(EnumNameList<UpgradeAffectType>(), "Add, Multiply");
}

}  // namespace
}  // namespace ruvi
