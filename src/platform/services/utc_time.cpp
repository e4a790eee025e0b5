/*
 * Converts UTC times to text and back, and hooks both directions into the JSON library. Formatting
 * splits a time into a calendar date and a time of day, then prints them at fixed widths. Parsing
 * walks the text by fixed positions up to the seconds, takes an optional fraction, and checks the
 * ranges once the shape is known to be right. Each parse fault leaves through Reject, so its
 * message quotes the whole text and the expected form.
 */
#include "platform/services/utc_time.h"

#include <fmt/format.h>

#include <stdexcept>

namespace ruvi {
namespace {

using namespace std::chrono;

struct Civil {
    year_month_day date;
    hh_mm_ss<microseconds> clock;
};

Civil ToCivil(UtcTime time) {
    // floor, not truncation, so times before 1970 land on the right day.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    // The text form has exactly four year digits and no sign, so other years could not be read
    // back.
    if (date.year() < year{1} || date.year() > year{9999}) {
        throw std::out_of_range(
            fmt::format("UTC time {} us from 1970 is outside the years 1 to 9999",
                        time.time_since_epoch().count()));
    }
    // One microsecond before 1970 splits into 1969-12-31 and 23:59:59.999999; the floor keeps the
    // time of day from being negative.
    return {date, hh_mm_ss<microseconds>{time - day}};
}

[[noreturn]] void Reject(std::string_view text, std::string_view rule) {
    throw std::invalid_argument(
        fmt::format("bad UTC time \"{}\": {} (expected YYYY-MM-DDTHH:MM:SS.ffffffZ)", text, rule));
}

// Reads `count` decimal digits at `pos`.
int Digits(std::string_view text, std::size_t pos, std::size_t count, std::string_view what) {
    // For "2026-1" the month needs 7 characters and the text has 6, so it is reported as cut
    // short.
    if (pos + count > text.size()) Reject(text, fmt::format("{} is cut short", what));
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') Reject(text, fmt::format("{} must be digits", what));
        value = value * 10 + (c - '0');
    }
    return value;
}

void Expect(std::string_view text, std::size_t pos, char c) {
    if (pos >= text.size() || text[pos] != c) {
        // Positions in messages count from 1.
        Reject(text, fmt::format("expected '{}' at position {}", c, pos + 1));
    }
}

}  // namespace

std::string FormatUtcTime(UtcTime time) {
    const Civil c = ToCivil(time);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:06}Z", int(c.date.year()),
                       unsigned(c.date.month()), unsigned(c.date.day()), c.clock.hours().count(),
                       c.clock.minutes().count(), c.clock.seconds().count(),
                       c.clock.subseconds().count());
}

// The fraction is dropped, not rounded, so two times within the same second give the same stamp.
std::string FormatUtcStamp(UtcTime time) {
    const Civil c = ToCivil(time);
    return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}Z", int(c.date.year()),
                       unsigned(c.date.month()), unsigned(c.date.day()), c.clock.hours().count(),
                       c.clock.minutes().count(), c.clock.seconds().count());
}

UtcTime ParseUtcTime(std::string_view text) {
    const int y = Digits(text, 0, 4, "the year");
    Expect(text, 4, '-');
    const int mo = Digits(text, 5, 2, "the month");
    Expect(text, 7, '-');
    const int d = Digits(text, 8, 2, "the day");
    Expect(text, 10, 'T');
    const int h = Digits(text, 11, 2, "the hour");
    Expect(text, 13, ':');
    const int mi = Digits(text, 14, 2, "the minute");
    Expect(text, 16, ':');
    const int s = Digits(text, 17, 2, "the second");

    // The 19 characters before this hold the date and the time to the second.
    std::size_t pos = 19;
    long long micros = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        std::size_t digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (++digits > 6) Reject(text, "at most 6 fraction digits");
            micros = micros * 10 + (text[pos] - '0');
            ++pos;
        }
        if (digits == 0) Reject(text, "a '.' must be followed by digits");
        // Scales a short fraction to microseconds: ".25" gives 25 after two digits, and four more
        // rounds make it 250000.
        for (; digits < 6; ++digits) micros *= 10;
    }
    Expect(text, pos, 'Z');
    if (pos + 1 != text.size()) Reject(text, "nothing may follow the 'Z'");

    // The chrono calendar has a year 0, so the date check below would let it pass.
    if (y < 1) Reject(text, "the year must be 0001 or later");
    const year_month_day date{year{y}, month{unsigned(mo)}, day{unsigned(d)}};
    // Catches days that fit two digits but not the month, such as 2026-02-30.
    if (!date.ok()) Reject(text, "no such calendar date");
    if (h > 23) Reject(text, "the hour must be 00 to 23");
    if (mi > 59) Reject(text, "the minute must be 00 to 59");
    if (s > 59) Reject(text, "the second must be 00 to 59");

    return UtcTime{sys_days{date}} + hours{h} + minutes{mi} + seconds{s} + microseconds{micros};
}

}  // namespace ruvi

void nlohmann::adl_serializer<ruvi::UtcTime>::to_json(nlohmann::json& j,
                                                      const ruvi::UtcTime& time) {
    j = ruvi::FormatUtcTime(time);
}

void nlohmann::adl_serializer<ruvi::UtcTime>::from_json(const nlohmann::json& j,
                                                        ruvi::UtcTime& time) {
    if (!j.is_string()) {
        throw nlohmann::json::type_error::create(
            302, fmt::format("a UTC time must be a string, found {}", j.type_name()), &j);
    }
    try {
        time = ruvi::ParseUtcTime(j.get_ref<const std::string&>());
    } catch (const std::invalid_argument& e) {
        // std::invalid_argument is not a JSON exception, so code that catches
        // nlohmann::json::exception would miss it without this translation.
        throw nlohmann::json::other_error::create(501, e.what(), &j);
    }
}
