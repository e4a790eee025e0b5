#pragma once

#include <cstddef>
#include <list>
#include <string>

namespace ruvi {

// One remembered amount text: the parts it was built from and the finished text.
struct ValueStringKey {
    ValueStringKey(std::string prefix, int value, std::string postfix1, std::string postfix2);

    bool Matches(const std::string& otherPrefix, int otherValue, const std::string& otherPostfix1,
                 const std::string& otherPostfix2) const;

    std::string prefix;    // "$" for money, empty otherwise
    int value;             // the amount in thousandths
    std::string postfix1;  // " " before a suffix, or empty
    std::string postfix2;  // the suffix as shown (already translated), or empty
    std::string result;    // prefix, value / 1000 with two decimals, postfix1, postfix2
};

// Short texts for amounts that span many orders of magnitude ("$12.50", "5.00 K") and clock texts
// for durations. The HUD redraws amounts many times per frame, so amount texts are remembered in
// a small cache, least recently used first, with the texts shown last in front of it (a hit there
// leaves the cache's order as it was). Main thread only.
class Util {
public:
    Util() = delete;

    static constexpr size_t MaxCache = 200;

    // Money: "$" and two decimals with a magnitude suffix ("K", "M", "B", "Q", "S", translated
    // on every call). From 10^18 upward, and for amounts too negative to scale (below about
    // -2.1 million) or not a number, the double's own shortest text with no "$".
    static std::string MainResourceToString(double value);
    // The same without "$": fish health, damage, fishnet content, member effects.
    static std::string AnyResourceToString(double value);
    // The cached text for these parts, built and remembered on first use.
    static std::string GetValueString(const std::string& prefix, int value, const std::string& postfix1,
                                      const std::string& postfix2);
    // The HUD's money counter, where every catch must move a digit: at least six digits, in
    // groups of three ("$12,345.60", "$1,234,567", "$12,345,678 K"), the group separator and the
    // suffix translated. Not-a-number and infinities as MainResourceToString.
    static std::string CounterToString(double value);
    // "mm:ss" below an hour, "hh:mm:ss" from an hour on (hours not limited to two digits). Time is
    // truncated to whole seconds; a negative or not-a-number time shows as "00:00".
    static std::string TimeToString(float time);

    // The cache, least recently used first; for tests and diagnostics.
    static const std::list<ValueStringKey>& ValueCache();
    static void ClearCache();

private:
    static std::string ResourceToString(const std::string& prefix, double value);
};

}  // namespace ruvi
