/*
 * Pins down how the static Localization table behaves: lookup with fallback to the key, marker
 * substitution, replacement by later loads, language switching and the calls to observers. Because
 * that state is shared by the whole process, the fixture resets it around every test. The usual
 * path is Load, then SetLang, then lookups; observers are registered by raw pointer and told from
 * inside SetLang. The parameterized suite at the end feeds in broken resources and checks both the
 * error and that the earlier table survives.
 */
#include "localization/localization.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "localization/localization_error.h"

namespace ruvi {
namespace {

// The two languages differ on purpose: "Lv" exists only in en-US, which exercises the fallback,
// and the en-US "mapWaves" has two markers, which shows that more than the first is replaced. In
// en-US the text of "Claim" equals its key, so tests that must tell a real lookup from the
// fallback use the Russian text.
constexpr const char* TWO_LANGUAGES = R"({"texts": [
  {"name": "en-US", "nativeLangNames": "English", "phrases": [
    {"id": "Claim", "text": "Claim"},
    {"id": "mapWaves", "text": "Waves: <value> of <value>"},
    {"id": "Lv", "text": "Lv"}]},
  {"name": "ru-RU", "nativeLangNames": "Русский", "phrases": [
    {"id": "Claim", "text": "Забрать"},
    {"id": "mapWaves", "text": "Волны: <value>"}]}
]})";

// Tests here compare exact observer counts and expect no language at the start, so each has to
// begin from a clean static state.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override { Localization::Reset(); }
    void TearDown() override { Localization::Reset(); }
};

// Records the language it saw each time it was told, and can run an action from inside Localize().
class RecordingObserver : public ILocalizationObserver {
public:
    explicit RecordingObserver(std::vector<std::string>* sharedLog = nullptr, std::string tag = {})
        : log(sharedLog), name(std::move(tag)) {}
    // Both records are written before the action runs, so a call is logged even when the action
    // removes this observer from the list.
    void Localize() override {
        // Asks Localization rather than taking an argument, which proves that the new language is
        // already current when observers are told.
        seen.push_back(Localization::CurrentLangId());
        if (log != nullptr) log->push_back(name);
        if (onLocalize) onLocalize();
    }
    std::vector<std::string> seen;
    // Not owned, may be null, and must outlive the observer. Sharing one log between observers
    // shows the order of their calls.
    std::vector<std::string>* log;
    std::string name;
    std::function<void()> onLocalize;
};

TEST_F(LocalizationTest, BeforeAnyLanguageEveryKeyIsItsOwnText) {
    EXPECT_EQ(Localization::GetString("Claim"), "Claim");
    Localization::Load(TWO_LANGUAGES, "test.json");
    EXPECT_EQ(Localization::GetString("Claim"), "Claim");  // loaded, but no language set yet
    // The en-US text of "Claim" is the same as its key, so this check is what shows that loading
    // did not pick a language.
    EXPECT_EQ(Localization::CurrentLangId(), "");
}

TEST_F(LocalizationTest, AnswersFromTheCurrentLanguageAndFallsBackToTheKey) {
    Localization::Load(TWO_LANGUAGES, "test.json");
    ASSERT_TRUE(Localization::SetLang("ru-RU"));
    EXPECT_EQ(Localization::CurrentLangId(), "ru-RU");
    EXPECT_EQ(Localization::GetString("Claim"), "Забрать");
    EXPECT_EQ(Localization::GetString("Lv"), "Lv");  // missing in ru-RU
    // No phrase has an empty id, so the key comes back unchanged like any other missing one.
    EXPECT_EQ(Localization::GetString(""), "");
    ASSERT_TRUE(Localization::SetLang("en-US"));
    EXPECT_EQ(Localization::GetString("Claim"), "Claim");
}

TEST_F(LocalizationTest, LaterDuplicatesReplaceEarlierOnes) {
    Localization::Load(R"({"texts": [
      {"name": "en-US", "phrases": [{"id": "OK", "text": "first"}, {"id": "OK", "text": "second"},
                                    {"id": "Rate", "text": "Rate us"}]},
      {"name": "en-US", "phrases": [{"id": "Claim", "text": "Take"}]}]})",
                       "dup.json");
    ASSERT_TRUE(Localization::SetLang("en-US"));
    // The second "en-US" entry replaces the first whole: nothing of the first survives.
    EXPECT_EQ(Localization::GetString("Claim"), "Take");
    // Getting the key back instead of "second" shows that the two entries were not merged.
    EXPECT_EQ(Localization::GetString("OK"), "OK");
    EXPECT_EQ(Localization::GetString("Rate"), "Rate");

    // Starts over so that the next load is judged on its own: here the duplicate is a phrase
    // inside one entry, not a whole language.
    Localization::Reset();
    Localization::Load(R"({"texts": [{"name": "en-US", "phrases": [
      {"id": "OK", "text": "first"}, {"id": "OK", "text": "second"}]}]})",
                       "dup.json");
    ASSERT_TRUE(Localization::SetLang("en-US"));
    EXPECT_EQ(Localization::GetString("OK"), "second");
}

TEST_F(LocalizationTest, LoadDoesNotChangeTheLanguageNorTellObservers) {
    Localization::Load(TWO_LANGUAGES, "test.json");
    ASSERT_TRUE(Localization::SetLang("ru-RU"));
    RecordingObserver observer;
    // Registered after SetLang, so anything it records could only come from the Load below.
    Localization::AddObserver(&observer);
    Localization::Load(R"({"texts": [{"name": "ru-RU", "phrases": [{"id": "Claim", "text": "Взять"}]}]})", "b.json");
    EXPECT_TRUE(observer.seen.empty());
    EXPECT_EQ(Localization::CurrentLangId(), "ru-RU");
    // Reloading the current language shows its new texts; other languages stay as loaded.
    EXPECT_EQ(Localization::GetString("Claim"), "Взять");
    EXPECT_TRUE(Localization::HasLanguage("en-US"));
    // The observer is a local that dies before TearDown runs, so its pointer is taken out of the
    // list first.
    Localization::RemoveObserver(&observer);
}

TEST_F(LocalizationTest, SubstitutesEveryValueMarker) {
    Localization::Load(TWO_LANGUAGES, "test.json");
    ASSERT_TRUE(Localization::SetLang("en-US"));
    EXPECT_EQ(Localization::GetStringWithInt("mapWaves", 7), "Waves: 7 of 7");
    EXPECT_EQ(Localization::GetStringWithInt("mapWaves", -12), "Waves: -12 of -12");
    // Digits are written plainly, without thousands separators.
    EXPECT_EQ(Localization::GetStringWithInt("mapWaves", 1234567), "Waves: 1234567 of 1234567");
    EXPECT_EQ(Localization::GetStringWithInt("Claim", 7), "Claim");
    EXPECT_EQ(Localization::GetStringWithString("mapWaves", "x"), "Waves: x of x");
    // A replacement that itself holds the marker is not searched again.
    EXPECT_EQ(Localization::GetStringWithString("mapWaves", "<value>"), "Waves: <value> of <value>");
    // An empty replacement removes the marker but leaves the blanks around it, hence two blanks
    // after the colon.
    EXPECT_EQ(Localization::GetStringWithString("mapWaves", ""), "Waves:  of ");
    // A missing key is its own text, and is substituted too.
    EXPECT_EQ(Localization::GetStringWithInt("up <value>%", 5), "up 5%");
}

TEST_F(LocalizationTest, UnknownLanguageKeepsTheCurrentOneAndTellsNobody) {
    Localization::Load(TWO_LANGUAGES, "test.json");
    ASSERT_TRUE(Localization::SetLang("ru-RU"));
    RecordingObserver observer;
    Localization::AddObserver(&observer);
    // A refused language is reported by the return value, not by an exception.
    EXPECT_FALSE(Localization::SetLang("de-DE"));
    EXPECT_EQ(Localization::CurrentLangId(), "ru-RU");
    EXPECT_EQ(Localization::GetString("Claim"), "Забрать");
    EXPECT_TRUE(observer.seen.empty());
    Localization::RemoveObserver(&observer);

    Localization::Reset();
    EXPECT_FALSE(Localization::SetLang("en-US"));  // nothing loaded
    EXPECT_EQ(Localization::CurrentLangId(), "");
}

TEST_F(LocalizationTest, ObserversAreToldInRegistrationOrderWithDuplicatesKept) {
    Localization::Load(TWO_LANGUAGES, "test.json");
    std::vector<std::string> log;
    RecordingObserver a(&log, "a");
    RecordingObserver b(&log, "b");
    Localization::AddObserver(&a);
    Localization::AddObserver(&b);
    // The same pointer is registered a second time; the list does not merge duplicates, so one
    // change calls it twice.
    Localization::AddObserver(&a);
    ASSERT_TRUE(Localization::SetLang("en-US"));
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
    EXPECT_EQ(a.seen, (std::vector<std::string>{"en-US", "en-US"}));

    // Remove takes out the first occurrence only; removing an unknown one does nothing.
    Localization::RemoveObserver(&a);
    RecordingObserver stranger;
    Localization::RemoveObserver(&stranger);
    log.clear();
    ASSERT_TRUE(Localization::SetLang("ru-RU"));
    // The list was a, b, a. Taking out the first a leaves b, a; taking out the last would have
    // given a, b.
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(Localization::ObserverCount(), 2u);
    Localization::RemoveObserver(&a);
    Localization::RemoveObserver(&b);
    EXPECT_EQ(Localization::ObserverCount(), 0u);
}

TEST_F(LocalizationTest, ToggleTwiceReturnsToTheStartLanguageAndObserversFollowEachToggle) {
    Localization::Load(TWO_LANGUAGES, "test.json");
    ASSERT_TRUE(Localization::SetLang("en-US"));
    RecordingObserver observer;
    Localization::AddObserver(&observer);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Localization::SetLang(Localization::CurrentLangId() == "ru-RU" ? "en-US" : "ru-RU"));
    }
    EXPECT_EQ(Localization::CurrentLangId(), "en-US");
    // The first SetLang is not in the record because the observer was added after it.
    EXPECT_EQ(observer.seen, (std::vector<std::string>{"ru-RU", "en-US"}));
    Localization::RemoveObserver(&observer);
}

// Changes to the list from inside Localize(): a removed observer (even one destroyed right
// after) is not called, nobody that stays is skipped, and an added one waits for the next change.
TEST_F(LocalizationTest, ObserverListMayChangeDuringAChange) {
    Localization::Load(TWO_LANGUAGES, "test.json");
    std::vector<std::string> log;
    RecordingObserver first(&log, "first");
    auto doomed = std::make_unique<RecordingObserver>(&log, "doomed");
    RecordingObserver last(&log, "last");
    RecordingObserver late(&log, "late");
    first.onLocalize = [&] {
        // This action runs on every change, but doomed is null after the first one, so the removal
        // and the addition happen once.
        if (doomed) {
            // Must come before reset(), which frees the object and leaves get() returning null, so
            // its pointer could no longer be unregistered.
            Localization::RemoveObserver(doomed.get());
            doomed.reset();
            Localization::AddObserver(&late);
        }
    };
    Localization::AddObserver(&first);
    Localization::AddObserver(doomed.get());
    Localization::AddObserver(&last);

    ASSERT_TRUE(Localization::SetLang("en-US"));
    // "doomed" stood between these two. It was removed before its turn, and "last" moved up into
    // its place without being skipped.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "last"}));
    log.clear();
    ASSERT_TRUE(Localization::SetLang("ru-RU"));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "last", "late"}));

    // An observer that removes itself during the change is called exactly once.
    RecordingObserver self(&log, "self");
    self.onLocalize = [&] { Localization::RemoveObserver(&self); };
    Localization::AddObserver(&self);
    log.clear();
    ASSERT_TRUE(Localization::SetLang("en-US"));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "last", "late", "self"}));
    // first, last and late remain; self took itself out during its only call.
    EXPECT_EQ(Localization::ObserverCount(), 3u);
}

// One registration of a duplicated observer removed mid-change: the other still runs.
TEST_F(LocalizationTest, RemovingOneOfTwoRegistrationsKeepsTheOther) {
    Localization::Load(TWO_LANGUAGES, "test.json");
    std::vector<std::string> log;
    RecordingObserver remover(&log, "remover");
    RecordingObserver twice(&log, "twice");
    // With twice, remover, twice in the list, this removes position 0 while position 1 is running.
    // The list is then remover, twice, and a loop that simply went on to position 2 would miss the
    // remaining registration.
    remover.onLocalize = [&] { Localization::RemoveObserver(&twice); };
    Localization::AddObserver(&twice);
    Localization::AddObserver(&remover);
    Localization::AddObserver(&twice);
    ASSERT_TRUE(Localization::SetLang("en-US"));
    // The first registration ran before it was removed; the second is still registered.
    EXPECT_EQ(log, (std::vector<std::string>{"twice", "remover", "twice"}));
    EXPECT_EQ(Localization::ObserverCount(), 2u);
}

// One broken resource and the error expected for it. The name becomes part of the test's name, so
// it must be unique and use characters GoogleTest accepts there. The place is "line:column" for
// text that does not parse and a path such as "/texts/0/name" for a fault in the structure.
struct BrokenLoad {
    const char* name;
    const char* json;
    const char* place;
    const char* ruleFragment;
};

// Inherits the resets of LocalizationTest, so every parameter starts from an empty table.
class LocalizationBrokenLoadTest : public LocalizationTest, public ::testing::WithParamInterface<BrokenLoad> {};

// A broken resource is refused whole with a message naming file, place and rule; what was loaded
// before stays usable.
TEST_P(LocalizationBrokenLoadTest, RefusesAndKeepsTheTable) {
    Localization::Load(TWO_LANGUAGES, "good.json");
    ASSERT_TRUE(Localization::SetLang("ru-RU"));
    const BrokenLoad& broken = GetParam();
    try {
        Localization::Load(broken.json, "broken.json");
        // Reached only if Load did not throw; without it a resource accepted by mistake would skip
        // the checks in the handler.
        FAIL() << "loaded a broken resource";
    } catch (const LocalizationError& error) {
        // Must stop the test when the list is empty, because front() on an empty vector is
        // undefined.
        ASSERT_FALSE(error.problems.empty());
        const LocalizationProblem& problem = error.problems.front();
        EXPECT_EQ(problem.file, "broken.json");
        EXPECT_EQ(problem.place, broken.place);
        EXPECT_NE(problem.rule.find(broken.ruleFragment), std::string::npos) << problem.rule;
        EXPECT_NE(std::string(error.what()).find("broken.json: " + std::string(broken.place)), std::string::npos);
    }
    // This text differs from its key, so a table that had been emptied or half replaced would show
    // up here as "Claim".
    EXPECT_EQ(Localization::GetString("Claim"), "Забрать");
    EXPECT_EQ(Localization::CurrentLangId(), "ru-RU");
}

// Lines, columns and bytes count from 1. In "NotJson" the first line takes 12 bytes including its
// line break, and the second comma is column 20 of the next, so byte 12 + 20 = 32. In "TooDeep"
// the object is level 1 and the first bracket, at column 11, is level 2; level n thus sits at
// column n + 9, and level 65, the first one refused, at column 74. The number overflow is reported
// at 1:1, not at the number itself.
INSTANTIATE_TEST_SUITE_P(
    Faults, LocalizationBrokenLoadTest,
    ::testing::Values(
        BrokenLoad{"NotJson", "{\"texts\": [\n  {\"name\": \"ru-RU\",, }]}", "2:20", "malformed JSON at byte 32"},
        BrokenLoad{"Empty", "", "1:1", "malformed JSON"},
        BrokenLoad{"RootNotObject", "[]", "/", "root must be an object"},
        BrokenLoad{"NoTexts", "{\"text\": []}", "/texts", "\"texts\""},
        BrokenLoad{"TextsNotArray", "{\"texts\": {}}", "/texts", "must be an array"},
        BrokenLoad{"NoPhrases", R"({"texts": [{"name": "ru-RU"}]})", "/texts/0/phrases", "\"phrases\" is missing"},
        BrokenLoad{"NameNotString", R"({"texts": [{"name": 5, "phrases": []}]})", "/texts/0/name",
                   "must be a string, not number"},
        BrokenLoad{"PhraseWithoutText", R"({"texts": [{"name": "ru-RU", "phrases": [{"id": "Claim"}]}]})",
                   "/texts/0/phrases/0/text", "\"text\""},
        BrokenLoad{"IdNotString",
                   R"({"texts": [{"name": "ru-RU", "phrases": [{"id": "a", "text": "b"}, {"id": null, "text": "c"}]}]})",
                   "/texts/0/phrases/1/id", "not null"},
        BrokenLoad{"BadUtf8", "{\"texts\": [{\"name\": \"\xff\"}]}", "1:22", "malformed JSON"},
        BrokenLoad{"NumberBeyondADouble", "{\"texts\": [1e400]}", "1:1", "number overflow parsing '1e400'"},
        BrokenLoad{"TooDeep", "{\"texts\": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]}", "1:74",
                   "nested deeper than 64"}),
    [](const ::testing::TestParamInfo<BrokenLoad>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace ruvi
