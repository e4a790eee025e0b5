#include "state/util.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "localization/localization.h"

namespace ruvi {
namespace {

constexpr const char* SUFFIXES = R"({"texts": [
  {"name": "en-US", "phrases": [{"id": "K", "text": "K"}, {"id": "M", "text": "M"}]},
  {"name": "ru-RU", "phrases": [{"id": "K", "text": "тыс."}, {"id": "M", "text": "млн"}]}]})";

class UtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        Localization::Reset();
        Util::ClearCache();
    }
    void TearDown() override {
        Localization::Reset();
        Util::ClearCache();
    }

    static std::vector<std::string> CachedTexts() {
        std::vector<std::string> texts;
        for (const ValueStringKey& entry : Util::ValueCache()) texts.push_back(entry.result);
        return texts;
    }
};

TEST_F(UtilTest, AmountTexts) {
    struct Case {
        double value;
        const char* money;
        const char* plain;
    };
    const Case cases[] = {
        {12.5, "$12.50", "12.50"},
        {0, "$0.00", "0.00"},
        {0.0004, "$0.00", "0.00"},                  // below a thousandth
        {999.9996, "$1000.00", "1000.00"},          // 999999 thousandths round up, still no suffix
        {1000, "$1.00 K", "1.00 K"},
        {1999, "$2.00 K", "2.00 K"},
        {5000, "$5.00 K", "5.00 K"},
        {999999.99, "$1000.00 K", "1000.00 K"},
        {1234567, "$1.23 M", "1.23 M"},
        {1e9, "$1.00 B", "1.00 B"},
        {4.5678e11, "$456.78 B", "456.78 B"},
        {1e12, "$1.00 Q", "1.00 Q"},
        {9.87e14, "$987.00 Q", "987.00 Q"},
        {1e15, "$1.00 S", "1.00 S"},
        {9.99999e17, "$1000.00 S", "1000.00 S"},
        {2e18, "2e+18", "2e+18"},                   // the double's own text, no "$"
        {1e18, "1e+18", "1e+18"},
        {-12.5, "$-12.50", "-12.50"},
        {-2147483.0, "$-2147483.00", "-2147483.00"},
        {-5e9, "-5000000000", "-5000000000"},       // too negative for thousandths
        {std::numeric_limits<double>::infinity(), "inf", "inf"},
        {std::nan(""), "nan", "nan"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::MainResourceToString(c.value), c.money) << c.value;
        EXPECT_EQ(Util::AnyResourceToString(c.value), c.plain) << c.value;
    }
}

TEST_F(UtilTest, SuffixFollowsTheCurrentLanguageOnEveryCall) {
    Localization::Load(SUFFIXES, "suffixes.json");
    ASSERT_TRUE(Localization::SetLang("ru-RU"));
    EXPECT_EQ(Util::MainResourceToString(5000), "$5.00 тыс.");
    EXPECT_EQ(Util::AnyResourceToString(1234567), "1.23 млн");
    ASSERT_TRUE(Localization::SetLang("en-US"));
    EXPECT_EQ(Util::MainResourceToString(5000), "$5.00 K");
    EXPECT_EQ(Util::AnyResourceToString(2.5e9), "2.50 B");  // missing key: the key itself
}

TEST_F(UtilTest, TheMoneyCounterShowsSixDigitsAtLeast) {
    Localization::Load(R"({"texts": [
      {"name": "en-US", "phrases": [{"id": "K", "text": "K"}, {"id": "thousandsSeparator", "text": ","}]},
      {"name": "ru-RU", "phrases": [{"id": "K", "text": "тыс."}, {"id": "thousandsSeparator", "text": " "}]}]})",
                       "counter.json");
    ASSERT_TRUE(Localization::SetLang("en-US"));
    struct Case {
        double value;
        const char* shown;
    };
    for (const Case c : {Case{0, "$0.00"}, Case{12.5, "$12.50"}, Case{1234.56, "$1,234.56"},
                         Case{1235.16, "$1,235.16"},  // a $0.60 catch moves it
                         Case{99999.999, "$99,999.99"}, Case{123456.7, "$123,456"}, Case{999999999, "$999,999,999"},
                         Case{1234567890, "$1,234,567 K"}, Case{1234567890123, "$1,234,567 M"}, Case{-12.5, "-$12.50"},
                         Case{2e18, "2e+18"}}) {
        EXPECT_EQ(Util::CounterToString(c.value), c.shown) << c.value;
    }
    ASSERT_TRUE(Localization::SetLang("ru-RU"));
    EXPECT_EQ(Util::CounterToString(1234567), "$1 234 567");
    EXPECT_EQ(Util::CounterToString(2e9), "$2 000 000 тыс.");
}

// The same thousandths with another prefix, separator or suffix are different texts.
TEST_F(UtilTest, CacheKeepsEntriesThatShareTheNumberApart) {
    Localization::Load(SUFFIXES, "suffixes.json");
    ASSERT_TRUE(Localization::SetLang("en-US"));
    EXPECT_EQ(Util::MainResourceToString(5000), "$5.00 K");     // 5000 thousandths, "K"
    EXPECT_EQ(Util::MainResourceToString(5e6), "$5.00 M");      // 5000 thousandths, "M"
    EXPECT_EQ(Util::MainResourceToString(5), "$5.00");          // 5000 thousandths, no suffix
    EXPECT_EQ(Util::AnyResourceToString(5000), "5.00 K");       // no "$"
    ASSERT_TRUE(Localization::SetLang("ru-RU"));
    EXPECT_EQ(Util::MainResourceToString(5000), "$5.00 тыс.");  // translated suffix
    EXPECT_EQ(Util::GetValueString("$", 5000, "", "K"), "$5.00K");
    EXPECT_EQ(Util::ValueCache().size(), 6u);
    // Asking again finds each one, unchanged.
    ASSERT_TRUE(Localization::SetLang("en-US"));
    EXPECT_EQ(Util::MainResourceToString(5e6), "$5.00 M");
    EXPECT_EQ(Util::MainResourceToString(5), "$5.00");
    EXPECT_EQ(Util::MainResourceToString(5000), "$5.00 K");
    EXPECT_EQ(Util::ValueCache().size(), 6u);
}

TEST_F(UtilTest, CacheDropsTheLeastRecentlyUsed) {
    // Values 0..200 fill the cache to 201 entries, the most it holds.
    for (int i = 0; i <= 200; ++i) Util::GetValueString("", i, "", "");
    ASSERT_EQ(Util::ValueCache().size(), 201u);
    EXPECT_EQ(Util::ValueCache().front().value, 0);

    // A hit moves the entry to the back and builds nothing.
    EXPECT_EQ(Util::GetValueString("", 0, "", ""), "0.00");
    EXPECT_EQ(Util::ValueCache().size(), 201u);
    EXPECT_EQ(Util::ValueCache().back().value, 0);
    EXPECT_EQ(Util::ValueCache().front().value, 1);

    // One more new value drops the front (1, not the recently used 0).
    EXPECT_EQ(Util::GetValueString("", 201, "", ""), "0.20");
    EXPECT_EQ(Util::ValueCache().size(), 201u);
    EXPECT_EQ(Util::ValueCache().front().value, 2);
    const std::vector<std::string> texts = CachedTexts();
    EXPECT_EQ(texts[texts.size() - 2], "0.00");
    EXPECT_EQ(texts.back(), "0.20");

    // The dropped value is built again on demand, and drops the next least recent.
    EXPECT_EQ(Util::GetValueString("", 1, "", ""), "0.00");
    EXPECT_EQ(Util::ValueCache().front().value, 3);
    EXPECT_EQ(Util::ValueCache().size(), Util::MaxCache + 1);
}

// Many amounts that share numbers under different prefixes and suffixes, against the plain
// rule (walk from the front, move a match to the back, drop the front past 200): same texts,
// same entries in the same order after every call.
TEST_F(UtilTest, CacheFollowsTheLeastRecentlyUsedRuleWithSharedNumbers) {
    struct Parts {
        std::string prefix;
        int value;
        std::string postfix1;
        std::string postfix2;
        bool operator==(const Parts&) const = default;
    };
    const std::string prefixes[] = {"", "$"};
    const std::string suffixes[] = {"", "K", "M", "тыс."};
    std::vector<Parts> reference;  // front = least recently used
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    for (int step = 0; step < 3000; ++step) {
        const std::string& suffix = suffixes[next(4)];
        const Parts parts{prefixes[next(2)], static_cast<int>(next(90)) - 10, suffix.empty() ? "" : " ", suffix};
        const auto found = std::find(reference.begin(), reference.end(), parts);
        if (found != reference.end()) {
            reference.erase(found);
        } else if (reference.size() > Util::MaxCache) {
            reference.erase(reference.begin());
        }
        reference.push_back(parts);

        const ValueStringKey expected(parts.prefix, parts.value, parts.postfix1, parts.postfix2);
        ASSERT_EQ(Util::GetValueString(parts.prefix, parts.value, parts.postfix1, parts.postfix2), expected.result);
        ASSERT_EQ(Util::ValueCache().size(), reference.size()) << "step " << step;
        if (step % 41 == 0 || step > 2950) {
            size_t i = 0;
            for (const ValueStringKey& entry : Util::ValueCache()) {
                const Parts& want = reference[i++];
                ASSERT_EQ((Parts{entry.prefix, entry.value, entry.postfix1, entry.postfix2}), want) << "step " << step;
            }
        }
    }
    // 2 prefixes x 90 numbers x 4 suffixes is more than the cache holds: drops did happen.
    EXPECT_EQ(Util::ValueCache().size(), Util::MaxCache + 1);
}

TEST_F(UtilTest, EntryTextUsesSinglePrecision) {
    EXPECT_EQ(ValueStringKey("$", 999999, " ", "K").result, "$1000.00 K");
    EXPECT_EQ(ValueStringKey("", 1234, "", "").result, "1.23");
    EXPECT_EQ(ValueStringKey("", -1, "", "").result, "-0.00");
    // 16777217 thousandths: a float holds 16777216, so the cent is lost as in single precision.
    EXPECT_EQ(ValueStringKey("", 16777217, "", "").result, "16777.22");
    EXPECT_EQ(ValueStringKey("", 2147483647, "", "").result, "2147483.75");
}

TEST_F(UtilTest, ClockTexts) {
    struct Case {
        float time;
        const char* text;
    };
    const Case cases[] = {
        {0.0f, "00:00"},       {59.9f, "00:59"},         {61.0f, "01:01"},
        {3599.99f, "59:59"},   {3600.0f, "01:00:00"},    {3661.0f, "01:01:01"},
        {100000.0f, "27:46:40"}, {360000.0f, "100:00:00"},
        {-5.0f, "00:00"},      {std::nanf(""), "00:00"}, // countdowns past zero do not show minus signs
        {1e30f, "596523:14:07"},                           // clamped to the largest whole second
    };
    for (const Case& c : cases) EXPECT_EQ(Util::TimeToString(c.time), c.text) << c.time;
}

}  // namespace
}  // namespace ruvi
