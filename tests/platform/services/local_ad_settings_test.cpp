/*
 * Checks how the settings of the local ads are read from a JSON file. The loader returns the
 * settings together with a list of problems, so a faulty file still yields usable values. A wrong
 * key costs only itself, while a file that does not parse or is not an object costs all its
 * values. The tests write a text through the fixture's Load and then look at both halves of the
 * result.
 */
#include "platform/services/local_ad_settings.h"

#include <gtest/gtest.h>

#include "platform/temp_folder.h"

namespace ruvi {
namespace {

class LocalAdSettingsTest : public ::testing::Test {
protected:
    LocalAdSettingsFile Load(const std::string& text) {
        folder.Write("ads.json", text);
        return LoadLocalAdSettings(folder / "ads.json");
    }
    test::TempFolder folder;
};

// Nothing is written first, so the loader meets a path that does not exist: that counts as normal
// and reports no problem.
TEST_F(LocalAdSettingsTest, MissingFileGivesTheDefaults) {
    const auto file = LoadLocalAdSettings(folder / "ads.json");
    EXPECT_TRUE(file.problems.empty());
    EXPECT_EQ(file.settings.fillRate, 1.0f);
    EXPECT_EQ(file.settings.latencySeconds, 2.0f);
    EXPECT_EQ(file.settings.showFailChance, 0.0f);
    EXPECT_EQ(file.settings.videoSeconds, 5.0f);
}

TEST_F(LocalAdSettingsTest, EveryKeyIsRead) {
    // The values sit on the edges where they can: 0 is a valid latency and 1 a valid chance.
    const auto file = Load(R"({"fillRate": 0.25, "latencySeconds": 0, "showFailChance": 1, "videoSeconds": 0.5})");
    EXPECT_TRUE(file.problems.empty());
    EXPECT_EQ(file.settings.fillRate, 0.25f);
    EXPECT_EQ(file.settings.latencySeconds, 0.0f);
    EXPECT_EQ(file.settings.showFailChance, 1.0f);
    EXPECT_EQ(file.settings.videoSeconds, 0.5f);
}

TEST_F(LocalAdSettingsTest, FaultyKeyKeepsItsDefaultAndIsNamedWithTheRule) {
    struct Case {
        const char* text;
        const char* where;
        const char* rule;
    };
    // Each text also carries a good videoSeconds of 3, which differs from the default of 5 and so
    // shows that the rest of the file was still read. A wrong type is reported with the same range
    // rule as a wrong number.
    for (const Case& c : {Case{R"({"fillRate": 1.5, "videoSeconds": 3})", "/fillRate", "from 0 to 1"},
                          Case{R"({"fillRate": "all", "videoSeconds": 3})", "/fillRate", "from 0 to 1"},
                          Case{R"({"latencySeconds": -1, "videoSeconds": 3})", "/latencySeconds", "from 0 to 3600"},
                          Case{R"({"latencySeconds": 1e30, "videoSeconds": 3})", "/latencySeconds", "from 0 to 3600"},
                          Case{R"({"showFailChance": true, "videoSeconds": 3})", "/showFailChance", "from 0 to 1"},
                          Case{R"({"videoSeconds": 3, "fill": 1})", "/fill", "unknown key"}}) {
        const auto file = Load(c.text);
        ASSERT_EQ(file.problems.size(), 1u) << c.text;
        const std::string& problem = file.problems[0];
        EXPECT_NE(problem.find((folder / "ads.json").string()), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.where), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.rule), std::string::npos) << problem;
        EXPECT_EQ(file.settings.videoSeconds, 3.0f) << "the good key was lost: " << c.text;
        EXPECT_EQ(file.settings.fillRate, 1.0f) << c.text;
        EXPECT_EQ(file.settings.latencySeconds, 2.0f) << c.text;
        EXPECT_EQ(file.settings.showFailChance, 0.0f) << c.text;
    }
}

TEST_F(LocalAdSettingsTest, ZeroLengthVideoIsRefused) {
    // Unlike latencySeconds, whose range includes 0, this range is open at the bottom.
    const auto file = Load(R"({"videoSeconds": 0})");
    ASSERT_EQ(file.problems.size(), 1u);
    EXPECT_NE(file.problems[0].find("above 0"), std::string::npos);
    EXPECT_EQ(file.settings.videoSeconds, 5.0f);
}

TEST_F(LocalAdSettingsTest, BrokenFileGivesTheDefaultsAndSaysWhere) {
    // The first text breaks off after a valid fillRate of 0.5, which must not survive; the second
    // is valid JSON but not an object.
    for (const char* text : {R"({"fillRate": 0.5,)", "[1, 2]"}) {
        const auto file = Load(text);
        ASSERT_EQ(file.problems.size(), 1u) << text;
        EXPECT_NE(file.problems[0].find("ads.json"), std::string::npos) << file.problems[0];
        EXPECT_EQ(file.settings.fillRate, 1.0f) << text;
    }
}

}  // namespace
}  // namespace ruvi
