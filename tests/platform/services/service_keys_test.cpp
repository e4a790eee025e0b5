/*
 * Loads a JSON key file from a temporary folder and checks which keys come back and which problems
 * are reported. The result carries keys and problem texts side by side, so a load can complain and
 * still deliver a usable key. The fixture's Load sets owner-only permissions first, because a file
 * others can read adds a problem of its own and would upset the counts.
 */
#include "platform/services/service_keys.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/temp_folder.h"

namespace ruvi {
namespace {

// 40 + 1 + 45 = 86 characters, the length that the rule for this key demands.
const std::string SDK_KEY = std::string(40, 'a') + "-" + std::string(45, '7');
// Ten letters, ten digits and two more letters make the required 22.
const std::string DEV_KEY = "abcdefghij0123456789XY";

class ServiceKeysTest : public ::testing::Test {
protected:
    ServiceKeysFile Load(const std::string& text) {
        folder.Write(ServiceKeys::FILE_NAME, text);
        // Without an option, permissions() replaces the whole mode, so the result doesn't depend
        // on the umask under which the file was created.
        std::filesystem::permissions(folder / ServiceKeys::FILE_NAME,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        return LoadServiceKeys(folder / ServiceKeys::FILE_NAME);
    }
    test::TempFolder folder;
};

TEST_F(ServiceKeysTest, MissingFileMeansNoKeysAndNoProblem) {
    const auto file = LoadServiceKeys(folder / ServiceKeys::FILE_NAME);
    EXPECT_TRUE(file.problems.empty());
    EXPECT_TRUE(file.keys.adSdkKey.Empty());
    EXPECT_TRUE(file.keys.attributionDevKey.Empty());
}

TEST_F(ServiceKeysTest, BothKeysAreRead) {
    const auto file = Load(R"({"applovin_sdk_key": ")" + SDK_KEY + R"(", "appsflyer_dev_key": ")" + DEV_KEY + R"("})");
    EXPECT_TRUE(file.problems.empty());
    EXPECT_EQ(file.keys.adSdkKey.Reveal(), SDK_KEY);
    EXPECT_EQ(file.keys.attributionDevKey.Reveal(), DEV_KEY);
}

TEST_F(ServiceKeysTest, AFaultyKeyIsNamedWithItsRuleButNeverShown) {
    struct Case {
        std::string text;
        const char* where;
        const char* rule;
    };
    // At 20 characters it is too short for both rules, and its hyphens aren't allowed in the
    // 22-character key at all.
    const std::string shortKey = "secret-but-too-short";
    // The second field is the path of the faulty entry within the JSON. A number gets the same
    // rule text as a badly formed string.
    const std::vector<Case> cases{
        {R"({"applovin_sdk_key": ")" + shortKey + R"("})", "/applovin_sdk_key", "86 letters, digits and hyphens"},
        {R"({"appsflyer_dev_key": ")" + shortKey + R"("})", "/appsflyer_dev_key", "22 letters and digits"},
        {R"({"appsflyer_dev_key": 12})", "/appsflyer_dev_key", "22 letters and digits"},
        {R"({"sdk": ")" + shortKey + R"("})", "/sdk", "unknown key"},
    };
    for (const Case& c : cases) {
        const auto file = Load(c.text);
        ASSERT_EQ(file.problems.size(), 1u) << c.text;
        const std::string& problem = file.problems[0];
        EXPECT_NE(problem.find(ServiceKeys::FILE_NAME), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.where), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.rule), std::string::npos) << problem;
        // This covers the value under the unknown name too: it may well be a real key filed under
        // the wrong name.
        EXPECT_EQ(problem.find(shortKey), std::string::npos) << "the key was shown: " << problem;
        EXPECT_TRUE(file.keys.adSdkKey.Empty());
        EXPECT_TRUE(file.keys.attributionDevKey.Empty());
    }
}

TEST_F(ServiceKeysTest, AFileOthersCanReadIsUsedWithAWarning) {
    folder.Write(ServiceKeys::FILE_NAME, R"({"appsflyer_dev_key": ")" + DEV_KEY + R"("})");
    // The add option keeps the owner's bits. Replacing the mode would take away the owner's own
    // read access and spoil the load.
    std::filesystem::permissions(folder / ServiceKeys::FILE_NAME, std::filesystem::perms::others_read,
                                 std::filesystem::perm_options::add);
    const auto file = LoadServiceKeys(folder / ServiceKeys::FILE_NAME);
    ASSERT_EQ(file.problems.size(), 1u);
    EXPECT_NE(file.problems[0].find("chmod 600"), std::string::npos);
    EXPECT_EQ(file.keys.attributionDevKey.Reveal(), DEV_KEY);
}

TEST_F(ServiceKeysTest, BrokenFileMeansNoKeysAndSaysWhere) {
    // The text ends right after the colon, so the parse fails and no key can be taken from it.
    const auto file = Load(R"({"applovin_sdk_key": )");
    ASSERT_EQ(file.problems.size(), 1u);
    EXPECT_NE(file.problems[0].find(ServiceKeys::FILE_NAME), std::string::npos);
    EXPECT_TRUE(file.keys.adSdkKey.Empty());
}

}  // namespace
}  // namespace ruvi
