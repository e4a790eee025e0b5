/*
 * Checks the list of problems the validator returns for a resource given as text or as a file.
 * Faults come back as values with file, place and rule, not as exceptions, and the tests fix their
 * order as well as their content. The cases go from a sound resource through syntax, missing
 * translations and bad structure to faults that end the reading early. Larger inputs are kept in
 * the fixtures folder, and the expected positions and indices depend on the exact content of those
 * files.
 */
#include "localization/localization_validator.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ruvi {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Ends in a slash so that file names can be appended; the last test also passes it as it stands,
// as a path to a folder.
const std::string FIXTURES = std::string(RUVI_SOURCE_DIR) + "/tests/localization/fixtures/";

// File and place must match exactly, while the rule needs only to contain the fragment. The
// listener prints the actual problem when a match fails.
MATCHER_P3(Problem, file, place, ruleFragment, "") {
    *result_listener << arg.ToString();
    return arg.file == file && arg.place == place && arg.rule.find(ruleFragment) != std::string::npos;
}

TEST(LocalizationValidatorTest, ASoundResourcePasses) {
    // Russian is listed first here and English second, so the order of the languages is free.
    EXPECT_THAT(ValidateLocalizationText(R"({"texts": [
      {"name": "ru-RU", "nativeLangNames": "Русский", "phrases": [{"id": "mapWaves", "text": "Волны: <value>"}]},
      {"name": "en-US", "nativeLangNames": "English", "phrases": [{"id": "mapWaves", "text": "Waves: <value>"}]}]})",
                                         "ok.json"),
                IsEmpty());
}

TEST(LocalizationValidatorTest, MalformedJsonNamesLineAndColumn) {
    const std::string file = FIXTURES + "broken_syntax.json";
    EXPECT_THAT(ValidateLocalizationFile(file),
                ElementsAre(Problem(file, "5:7", "malformed JSON at byte 96: syntax error while parsing array")));
}

TEST(LocalizationValidatorTest, KeysAndMarkersMissingFromOneLanguage) {
    const std::string file = FIXTURES + "missing_translations.json";
    // A missing key is reported where the other language has it, since there is no place to point
    // to in the language that lacks it. A missing marker is reported at the text that lacks it.
    EXPECT_THAT(ValidateLocalizationFile(file),
                ElementsAre(Problem(file, "/texts/0/phrases/2/id", "key \"Fishnet\" is missing from ru-RU"),
                            Problem(file, "/texts/1/phrases/1/text",
                                    "text of \"mapWaves\" in ru-RU lacks the \"<value>\" marker that en-US has"),
                            Problem(file, "/texts/1/phrases/2/id", "key \"Friends\" is missing from en-US")));
}

TEST(LocalizationValidatorTest, StructuralFaultsAreAllReported) {
    const std::string file = FIXTURES + "bad_structure.json";
    // ElementsAre fixes order and number. Faults in the shape of the entries come first, for the
    // whole document; repeated keys, unknown or repeated languages and missing languages follow,
    // which is why /texts/0/phrases/4 stands after /texts/3.
    EXPECT_THAT(ValidateLocalizationFile(file),
                ElementsAre(Problem(file, "/texts/0/phrases/1/id", "required string \"id\""),
                            Problem(file, "/texts/0/phrases/2/text", "must be a string, not number"),
                            Problem(file, "/texts/0/phrases/3", "a phrase must be an object"),
                            Problem(file, "/texts/1/nativeLangNames", "must be a string"),
                            Problem(file, "/texts/3/name", "required string \"name\""),
                            Problem(file, "/texts/3/phrases", "must be an array"),
                            Problem(file, "/texts/0/phrases/4/id",
                                    "key \"Claim\" is given again in en-US (first at /texts/0/phrases/0)"),
                            Problem(file, "/texts/1/name", "language \"de-DE\" is not one of the game's languages"),
                            Problem(file, "/texts/2/name", "language \"en-US\" is given again (first at /texts/0)"),
                            Problem(file, "/texts", "language \"ru-RU\" is missing")));
}

// Faults that stop the reading early, and what is not reported on top of them.
TEST(LocalizationValidatorTest, FaultsOfTheWholeText) {
    struct Case {
        const char* json;
        std::vector<std::string> places;
    };
    // With an empty list both places are "/texts", as each missing language is a problem of its
    // own.
    const Case cases[] = {
        {"{}", {"/texts"}},
        {R"({"texts": "en-US"})", {"/texts"}},
        {"null", {"/"}},
        {R"({"texts": []})", {"/texts", "/texts"}},  // both languages missing
        {R"({"texts": [{"name": "en-US", "phrases": []}]})", {"/texts"}},
        // Russian cannot be read whole: no key-by-key comparison on a partial list.
        {R"({"texts": [{"name": "en-US", "phrases": [{"id": "a", "text": "a"}]},
                       {"name": "ru-RU", "phrases": [{"id": "b"}]}]})",
         {"/texts/1/phrases/0/text"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> places;
        for (const LocalizationProblem& problem : ValidateLocalizationText(c.json, "t.json")) {
            EXPECT_EQ(problem.file, "t.json");
            places.push_back(problem.place);
        }
        // Compares the whole list, so a follow-on fault reported on top of the expected ones fails
        // the case too.
        EXPECT_EQ(places, c.places) << c.json;
    }
}

TEST(LocalizationValidatorTest, UnreadableFile) {
    const std::string missing = FIXTURES + "no_such_file.json";
    EXPECT_THAT(ValidateLocalizationFile(missing),
                ElementsAre(Problem(missing, "(file)", "cannot be read: No such file or directory")));
    // A folder does exist, so it gets its own rule instead of the message for a missing file.
    EXPECT_THAT(ValidateLocalizationFile(FIXTURES), ElementsAre(Problem(FIXTURES, "(file)", "is a folder")));
}

}  // namespace
}  // namespace ruvi
