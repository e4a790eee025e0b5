/*
 * Checks the shipped localization.json itself rather than a made-up sample. The validator gets the
 * path and reads the file by its own means, while the other tests read the raw text and either
 * parse it into a language-to-key-to-text map or load it into Localization. The map lets the tests
 * look at exact wording that code elsewhere depends on: markers, digits and closing blanks.
 * Localization is used through static calls, so the test that loads it resets it before and after.
 */
#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "localization/localization.h"
#include "localization/localization_resource.h"
#include "localization/localization_validator.h"

namespace ruvi {
namespace {

const std::string ASSET = std::string(RUVI_SOURCE_DIR) + "/assets/localization.json";

// A file that cannot be opened gives an empty string and no error here, so a wrong path shows up
// later, when the text is parsed or a language is looked up. Binary mode keeps the bytes as they
// are on disk.
std::string ReadAsset() {
    std::ifstream in(ASSET, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Key to text, per language, as the game keeps them.
std::map<std::string, std::map<std::string, std::string>> AssetTexts() {
    std::map<std::string, std::map<std::string, std::string>> texts;
    for (const LocalizationLangEntry& lang : LocalizationResource::Parse(ReadAsset(), ASSET).langs) {
        auto& phrases = texts[lang.name];
        // A language listed twice ends up with the phrases of its last entry alone, not a mix of
        // both. Within one entry a repeated id likewise keeps its last text.
        phrases.clear();
        for (const LocalizationPhrase& phrase : lang.phrases) phrases[phrase.id] = phrase.text;
    }
    return texts;
}

TEST(LocalizationAssetTest, ShippedResourceValidates) {
    // Each problem becomes its own non-fatal failure, so one run lists them all.
    for (const LocalizationProblem& problem : ValidateLocalizationFile(ASSET)) ADD_FAILURE() << problem.ToString();
}

// Every fixed key the screens ask for, with the marker its text must carry (empty: none).
TEST(LocalizationAssetTest, HoldsEveryFixedKeyInBothLanguages) {
    // Keys are matched character by character: the blanks around " lvl. " and the colon in
    // "Price:" belong to the key. Most markers are the <value> placeholder, but taskTitle and
    // HomeRewardBonus carry plain digits instead, which is why they get a second check further
    // down.
    const std::vector<std::pair<std::string, std::string>> keys = {
        {"K", ""}, {"M", ""}, {"B", ""}, {"Q", ""}, {"S", ""}, {"bubbleDamage", ""},
        {"taskTitle", "1"}, {"OK", ""}, {"Rate", ""}, {"Claim", ""},
        {"Fishnet", ""}, {"Capacity:", ""}, {"Fillrate:", ""}, {"/hour", ""}, {"Price:", ""}, {"/kg", ""},
        {"ValueBonus", ""}, {"CritBonus", ""},
        {"Collect", ""}, {"Current:", ""}, {"Deeper waters", ""}, {"GO TO", ""}, {"mapWaves", "<value>"},
        {" lvl. ", ""}, {"Reqire location level", ""}, {"Lv", ""},
        {"upgradeBubbleGunAddDesc", "<value>"}, {"upgradeFishValueDesc", "<value>"},
        {"upgradeBubbleGunDesc", "<value>"}, {"upgradeNetDesc", "<value>"}, {"upgradeNetMaxDesc", "<value>"},
        {"upgradeChestSpeedDesc", "<value>"}, {"upgradeChestValueDesc", "<value>"},
        {"upgradeBossTimeDesc1", "<value>"}, {"upgradeCritChanceDesc", "<value>"},
        {"upgradeCritValueDesc", "<value>"}, {"upgradeReputationDesc", "<value>"}, {"upgradeBoatDesc", "<value>"},
        {"upgradeReducePriceDesc", "<value>"}, {"upgradeReduceBoatPriceDesc", "<value>"},
        {"upgradeNetPriceDesc", "<value>"},
        {"EQUIP", ""}, {"UNEQUIP", ""}, {"LEVEL UP!", ""}, {"HIRE!", ""}, {"HomeRewardBonus", "50"}, {"HomeRewardGain", "<value>"},
        {"Chest", ""}, {"Unlock", ""}, {"Items:", ""}, {"Open for free in:", ""}, {"(cost:", ""},
        {"Music:", ""}, {"Sound:", ""}, {"Language:", ""}, {"on", ""}, {"off", ""},
        {"Lucky Wheel", ""}, {"Item Boxes", ""}, {"Boost", ""}, {"Pearl", ""}, {"Friends", ""},
        {"Invite Friends", ""}, {"Come fish with me", ""}, {"Friend Fish Challenge!", ""},
    };
    const auto texts = AssetTexts();
    for (const char* language : {"en-US", "ru-RU"}) {
        // Fatal, because at() on the next line would throw for a language that is not there.
        ASSERT_TRUE(texts.contains(language)) << language;
        const auto& phrases = texts.at(language);
        for (const auto& [key, marker] : keys) {
            const auto found = phrases.find(key);
            if (found == phrases.end()) {
                // Non-fatal, so all missing keys of both languages are reported in one run.
                ADD_FAILURE() << "\"" << key << "\" missing from " << language;
            } else if (!marker.empty()) {
                EXPECT_NE(found->second.find(marker), std::string::npos) << key << " in " << language;
            }
        }
    }
    // The number goes where these digits stand, so no other copy of them may appear.
    for (const char* language : {"en-US", "ru-RU"}) {
        const std::string& title = texts.at(language).at("taskTitle");
        // A title such as "Task 11" holds two and fails, as does one with no 1 at all.
        EXPECT_EQ(std::count(title.begin(), title.end(), '1'), 1) << language;
        const std::string& bonus = texts.at(language).at("HomeRewardBonus");
        // The first and last place of "50" must be the same. A text like "+50% (50)" gives 1 and 6
        // and fails. A text without "50" would pass here, since both searches give npos, but the
        // marker check above already reports it.
        EXPECT_EQ(bonus.find("50"), bonus.rfind("50")) << language;
    }
}

// The labels that are joined straight to "on"/"off" or "EN"/"RU" end in a blank.
TEST(LocalizationAssetTest, LabelsJoinedWithoutBlankEndInOne) {
    const auto texts = AssetTexts();
    for (const char* language : {"en-US", "ru-RU"}) {
        for (const char* key : {"Music:", "Sound:", "Language:"}) {
            const std::string& text = texts.at(language).at(key);
            // The test for empty comes first because back() on an empty string is undefined.
            EXPECT_TRUE(!text.empty() && text.back() == ' ') << key << " in " << language;
        }
    }
}

TEST(LocalizationAssetTest, LoadsAndSwitches) {
    // Starts from a clean state, whatever a test run earlier in the same process has loaded or
    // selected.
    Localization::Reset();
    Localization::Load(ReadAsset(), ASSET);
    ASSERT_TRUE(Localization::SetLang("ru-RU"));
    // The same key and number must give different text after each SetLang, without loading the
    // asset again in between.
    EXPECT_EQ(Localization::GetStringWithInt("mapWaves", 5), "Волн: 5");
    ASSERT_TRUE(Localization::SetLang("en-US"));
    EXPECT_EQ(Localization::GetStringWithInt("mapWaves", 5), "Waves: 5");
    Localization::Reset();
}

}  // namespace
}  // namespace ruvi
