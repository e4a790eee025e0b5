/*
 * Checks that UTC times survive the way to text and back, first directly and then through a save
 * store. Output has six fraction digits, input may have fewer or none, and years run from 0001 to
 * 9999. ParseUtcTime throws on malformed text, whereas the store's Load turns such a failure into
 * the default plus a report. Expected times are built from calendar parts with the standard
 * library alone, independent of the functions under test.
 */
#include "platform/services/utc_time.h"

#include <gtest/gtest.h>

#include "platform/stores/in_memory_save_store.h"

namespace ruvi {
namespace {

using namespace std::chrono;

// sys_days counts days from 1970-01-01, negative for earlier dates, and the time of day defaults
// to midnight. The date isn't checked, so pass a real one.
UtcTime At(year_month_day date, microseconds timeOfDay = {}) {
    return UtcTime{sys_days{date}} + timeOfDay;
}

struct TextCase {
    UtcTime time;
    const char* text;
};

TEST(UtcTimeText, FormatsAndParsesBackExactly) {
    // Covers both ends of the year range and both sides of 1970. One microsecond before the epoch
    // is a count of -1, which rounding towards zero would put on the wrong day. 1900 had no leap
    // day, 2024 had one.
    const TextCase cases[] = {
        {ZERO_DATE, "0001-01-01T00:00:00.000000Z"},
        {At(year{1969} / 12 / 31, hours{23} + minutes{59} + seconds{59} + microseconds{999999}),
         "1969-12-31T23:59:59.999999Z"},
        {At(year{1970} / 1 / 1), "1970-01-01T00:00:00.000000Z"},
        {At(year{1900} / 3 / 1, microseconds{1}), "1900-03-01T00:00:00.000001Z"},
        {At(year{2024} / 2 / 29, hours{12} + microseconds{123456}), "2024-02-29T12:00:00.123456Z"},
        {At(year{2026} / 12 / 23, hours{7} + minutes{15}), "2026-12-23T07:15:00.000000Z"},
        {At(year{9999} / 12 / 31, hours{23} + minutes{59} + seconds{59} + microseconds{999999}),
         "9999-12-31T23:59:59.999999Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatUtcTime(c.time), c.text);
        EXPECT_EQ(ParseUtcTime(c.text), c.time);
    }
}

TEST(UtcTimeText, AcceptsShorterFractions) {
    EXPECT_EQ(ParseUtcTime("2026-12-23T07:15:00Z"),
              At(year{2026} / 12 / 23, hours{7} + minutes{15}));
    // The digits are a decimal fraction: .5 is 500000 microseconds, not 5.
    EXPECT_EQ(ParseUtcTime("2026-12-23T07:15:00.5Z"),
              At(year{2026} / 12 / 23, hours{7} + minutes{15} + milliseconds{500}));
}

TEST(UtcTimeText, RejectsMalformedTextNamingTheRule) {
    // Each pair is a text and a fragment of the rule it breaks. 2023 is no leap year, second 60 is
    // refused even though leap seconds exist, and "+026" would pass a number parser that accepts a
    // sign.
    const std::pair<const char*, const char*> cases[] = {
        {"", "year is cut short"},
        {"2026-12-23", "expected 'T'"},
        {"2026-12-23T07:15:00", "expected 'Z'"},
        {"2026-12-23 07:15:00Z", "expected 'T'"},
        {"2026-13-01T00:00:00Z", "no such calendar date"},
        {"2023-02-29T00:00:00Z", "no such calendar date"},
        {"0000-01-01T00:00:00Z", "0001 or later"},
        {"2026-12-23T24:00:00Z", "hour"},
        {"2026-12-23T07:60:00Z", "minute"},
        {"2026-12-23T07:15:60Z", "second"},
        {"2026-12-23T07:15:00.Z", "followed by digits"},
        {"2026-12-23T07:15:00.1234567Z", "at most 6"},
        {"2026-12-23T07:15:00Zjunk", "nothing may follow"},
        {"2026-1a-23T07:15:00Z", "month must be digits"},
        {"+026-12-23T07:15:00Z", "year must be digits"},
    };
    for (const auto& [text, rule] : cases) {
        SCOPED_TRACE(text);
        try {
            ParseUtcTime(text);
            // Reached only if nothing was thrown. An exception of another type isn't caught here
            // and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(rule), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(text), std::string::npos) << e.what();
        }
    }
}

TEST(UtcTimeText, RefusesToFormatYearsItCannotReadBack) {
    // ZERO_DATE is the first moment of year 1, so a microsecond earlier falls in year 0. Year
    // 10000 would need a fifth digit, which the parser doesn't read.
    EXPECT_THROW(FormatUtcTime(ZERO_DATE - microseconds{1}), std::out_of_range);
    EXPECT_THROW(FormatUtcTime(At(year{10000} / 1 / 1)), std::out_of_range);
}

TEST(UtcTimeText, StampForFileNames) {
    // The stamp drops the fraction, here 9 microseconds, so two moments within one second share a
    // stamp and it can't serve as a unique name by itself.
    EXPECT_EQ(FormatUtcStamp(At(year{2026} / 12 / 23, hours{7} + minutes{15} + microseconds{9})),
              "20261223T071500Z");
}

TEST(UtcTimeJson, RoundTripsThroughTheSaveStore) {
    InMemorySaveStore store;
    const UtcTime time = At(year{1955} / 11 / 5, hours{6} + microseconds{42});
    store.Save("daily.json", "dayCheckTime", time);
    // Looks at the stored JSON itself, since a save and a load with matching mistakes would still
    // agree with each other.
    EXPECT_EQ(store.FileJson("daily.json")["dayCheckTime"], "1955-11-05T06:00:00.000042Z");
    EXPECT_EQ(store.Load("daily.json", "dayCheckTime", ZERO_DATE), time);

    store.Save("daily.json", "zero", ZERO_DATE);
    // The default differs from ZERO_DATE, which proves that the stored value was read.
    EXPECT_EQ(store.Load("daily.json", "zero", At(year{2000} / 1 / 1)), ZERO_DATE);
}

TEST(UtcTimeJson, MalformedOrWrongTypedValuesGiveTheDefault) {
    InMemorySaveStore store{{{"daily.json", {{"bad", "yesterday"}, {"number", 5}}}}};
    const UtcTime fallback = At(year{2000} / 1 / 1);
    EXPECT_EQ(store.Load("daily.json", "bad", fallback), fallback);
    EXPECT_EQ(store.Load("daily.json", "number", fallback), fallback);
    // Reports come in the order of the loads, so index 0 belongs to "bad" and index 1 to "number".
    ASSERT_EQ(store.WrongTypeReports().size(), 2u);
    EXPECT_NE(store.WrongTypeReports()[0].what.find("yesterday"), std::string::npos);
    EXPECT_EQ(store.WrongTypeReports()[1].key, "number");
}

}  // namespace
}  // namespace ruvi
