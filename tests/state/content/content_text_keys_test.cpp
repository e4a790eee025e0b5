/*
 * Builds a small config by hand and checks which text keys are collected from it. Each key must
 * come with the content file and the JSON path of the field that produced it, so that a missing
 * text can be traced back to its record.
 */
#include "state/content/content_text_keys.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace ruvi {
namespace {

// Looks for one entry that matches in all three parts; the right key at a wrong place does not
// count.
bool Has(const std::vector<ContentTextKey>& keys, const std::string& key, const std::string& file,
         const std::string& place) {
    return std::any_of(keys.begin(), keys.end(), [&](const ContentTextKey& k) {
        return k.key == key && k.file == file && k.place == place;
    });
}

TEST(ContentTextKeys, NamesEveryKeyWithTheRecordThatBringsIt) {
    GlobalConfig config;
    config.fishes.push_back({});
    config.fishes[0].fishConfig.fishName = "fishSardine";
    config.fishes[0].fishConfig.fishDesc = "fishSardineDesc";
    config.bossFishes.push_back({});
    config.bossFishes[0].fishConfig.fishName = "bossShark";
    config.upgrades.push_back({});
    config.upgrades[0].upgradeName = "upgradeBubbleGun";
    config.members.push_back({});
    // The id differs from the index 0 on purpose: the description key is built from the id, giving
    // memberDesc4, while the path uses the index, giving /members/0/id. Items and quests below
    // follow the same pattern.
    config.members[0].id = 4;
    config.members[0].memberName = "memberName4";
    config.items.push_back({});
    config.items[0].id = 7;
    config.quests.push_back({});
    config.quests[0].number = 12;
    config.tutorials.push_back({1, {"tutorialIntro1", "tutorialIntro2"}});

    const std::vector<ContentTextKey> keys = ContentTextKeys(config);
    EXPECT_TRUE(Has(keys, "fishSardine", "fishes.json", "/fishes/0/fishName"));
    EXPECT_TRUE(Has(keys, "fishSardineDesc", "fishes.json", "/fishes/0/fishDesc"));
    EXPECT_TRUE(Has(keys, "bossShark", "fishes.json", "/bossFishes/0/fishName"));
    EXPECT_TRUE(Has(keys, "upgradeBubbleGun", "upgrades.json", "/upgrades/0/upgradeName"));
    EXPECT_TRUE(Has(keys, "memberName4", "members.json", "/members/0/memberName"));
    EXPECT_TRUE(Has(keys, "memberDesc4", "members.json", "/members/0/id"));
    EXPECT_TRUE(Has(keys, "itemName7", "items.json", "/items/0/id"));
    EXPECT_TRUE(Has(keys, "itemDesc7", "items.json", "/items/0/id"));
    EXPECT_TRUE(Has(keys, "taskDesc12", "quests.json", "/quests/0/number"));
    EXPECT_TRUE(Has(keys, "tutorialIntro2", "tutorials.json", "/tutorials/0/texts/1"));
}

}  // namespace
}  // namespace ruvi
