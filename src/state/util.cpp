#include "state/util.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cmath>
#include <iterator>
#include <unordered_map>

#include <fmt/format.h>

#include "localization/localization.h"

namespace ruvi {

namespace {

// Above a thousand, the amount is kept in thousandths of its magnitude: below `below`, the value
// divided by `divisor` (then by a thousand when shown) carries the suffix of key `suffixKey`.
struct Magnitude {
    double below;
    double divisor;
    const char* suffixKey;
};

constexpr std::array<Magnitude, 5> MAGNITUDES{{
    {1e6, 1.0, "K"},
    {1e9, 1e3, "M"},
    {1e12, 1e6, "B"},
    {1e15, 1e9, "Q"},
    {1e18, 1e12, "S"},
}};

const std::string NO_TEXT;
const std::string SUFFIX_SEPARATOR = " ";

// `entries`: front = least recently used; a list, so a hit moves its entry without copying any
// text. `byValue` finds the entries of one amount in thousandths without walking the list; amounts
// shared by several entries (5000 with "K", with "M", with no suffix) are told apart by Matches.
struct ValueCacheState {
    using Entries = std::list<ValueStringKey>;
    Entries entries;
    std::unordered_multimap<int, Entries::iterator> byValue;

    Entries::iterator Find(const std::string& prefix, int value, const std::string& postfix1,
                           const std::string& postfix2) {
        const auto [first, last] = byValue.equal_range(value);
        for (auto candidate = first; candidate != last; ++candidate) {
            if (candidate->second->Matches(prefix, value, postfix1, postfix2)) return candidate->second;
        }
        return entries.end();
    }

    void DropFront() {
        const auto [first, last] = byValue.equal_range(entries.front().value);
        for (auto candidate = first; candidate != last; ++candidate) {
            if (candidate->second == entries.begin()) {
                byValue.erase(candidate);
                break;
            }
        }
        entries.pop_front();
    }
};

ValueCacheState& Cache() {
    static ValueCacheState cache;
    return cache;
}

// The amounts shown last, in front of the cache, by what decides their text: a hit is a compare
// and a copy of a short text, without looking up the suffix or walking the cache. Its order is
// the cache's business: a hit here leaves it as it was.
struct RecentText {
    bool known = false;
    bool money = false;
    int magnitude = -1;  // into MAGNITUDES; -1 for no suffix
    int value = 0;       // in thousandths
    std::uint64_t tableChanges = 0;  // Localization::Changes() when the suffix was looked up
    std::string text;
};

std::array<RecentText, 64>& RecentTexts() {
    static std::array<RecentText, 64> recent;
    return recent;
}

}  // namespace

ValueStringKey::ValueStringKey(std::string prefixText, int amount, std::string separator, std::string suffix)
    : prefix(std::move(prefixText)),
      value(amount),
      postfix1(std::move(separator)),
      postfix2(std::move(suffix)),
      // Single precision on purpose: 999999 thousandths shows as 1000.00, as players have seen it.
      result(fmt::format("{}{:.2f}{}{}", prefix, static_cast<float>(value) / 1000.0f, postfix1, postfix2)) {}

bool ValueStringKey::Matches(const std::string& otherPrefix, int otherValue, const std::string& otherPostfix1,
                             const std::string& otherPostfix2) const {
    return value == otherValue && prefix == otherPrefix && postfix1 == otherPostfix1 && postfix2 == otherPostfix2;
}

std::string Util::MainResourceToString(double value) { return ResourceToString("$", value); }

std::string Util::AnyResourceToString(double value) { return ResourceToString(NO_TEXT, value); }

std::string Util::ResourceToString(const std::string& prefix, double value) {
    int magnitude = -1;
    int amount = 0;
    if (value < 1000) {
        const double thousandths = std::trunc(value * 1000);
        // Too negative to hold in thousandths: shown like the largest amounts.
        if (thousandths < static_cast<double>(INT_MIN)) return fmt::format("{}", value);
        amount = static_cast<int>(thousandths);
    } else {
        const auto found = std::find_if(MAGNITUDES.begin(), MAGNITUDES.end(),
                                        [&](const Magnitude& m) { return value < m.below; });
        if (found == MAGNITUDES.end()) return fmt::format("{}", value);
        magnitude = static_cast<int>(found - MAGNITUDES.begin());
        amount = static_cast<int>(value / found->divisor);
    }
    const bool money = !prefix.empty();
    const std::uint64_t tableChanges = Localization::Changes();
    const auto slot = (static_cast<unsigned>(amount) * 2654435761u + static_cast<unsigned>(magnitude + 1) * 2 +
                       (money ? 1u : 0u)) %
                      RecentTexts().size();
    RecentText& recent = RecentTexts()[slot];
    if (recent.known && recent.value == amount && recent.magnitude == magnitude && recent.money == money &&
        recent.tableChanges == tableChanges) {
        return recent.text;
    }
    recent.text = magnitude < 0 ? GetValueString(prefix, amount, NO_TEXT, NO_TEXT)
                                : GetValueString(prefix, amount, SUFFIX_SEPARATOR,
                                                 Localization::GetString(MAGNITUDES[magnitude].suffixKey));
    recent.known = true;
    recent.value = amount;
    recent.magnitude = magnitude;
    recent.money = money;
    recent.tableChanges = tableChanges;
    return recent.text;
}

namespace {

// A whole number in groups of three, e.g. "12,345,678".
std::string Grouped(double whole, const std::string& separator) {
    std::string plain = fmt::format("{:.0f}", std::trunc(whole));
    for (int at = static_cast<int>(plain.size()) - 3; at > 0; at -= 3) plain.insert(static_cast<size_t>(at), separator);
    return plain;
}

}  // namespace

std::string Util::CounterToString(double value) {
    if (!std::isfinite(value) || value >= 1e18 || value <= -1e15) return MainResourceToString(value);
    const std::string separator = Localization::GetString("thousandsSeparator");
    const std::string sign = value < 0 ? "-$" : "$";
    const double size = std::fabs(value);
    if (size < 1e5) {
        const double cents = std::trunc(size * 100);
        return sign + Grouped(cents / 100, separator) + fmt::format(".{:02.0f}", std::fmod(cents, 100.0));
    }
    if (size < 1e9) return sign + Grouped(size, separator);
    // Nine digits at most, then the magnitude of the thousands left over.
    for (const Magnitude& magnitude : MAGNITUDES) {
        const double thousands = magnitude.divisor * 1e3;
        if (size < thousands * 1e9) {
            return sign + Grouped(size / thousands, separator) + SUFFIX_SEPARATOR +
                   Localization::GetString(magnitude.suffixKey);
        }
    }
    return MainResourceToString(value);
}

std::string Util::GetValueString(const std::string& prefix, int value, const std::string& postfix1,
                                 const std::string& postfix2) {
    ValueCacheState& cache = Cache();
    const auto found = cache.Find(prefix, value, postfix1, postfix2);
    if (found != cache.entries.end()) {
        cache.entries.splice(cache.entries.end(), cache.entries, found);  // iterators stay valid
        return found->result;
    }
    if (cache.entries.size() > MaxCache) cache.DropFront();
    cache.entries.emplace_back(prefix, value, postfix1, postfix2);
    cache.byValue.emplace(value, std::prev(cache.entries.end()));
    return cache.entries.back().result;
}

std::string Util::TimeToString(float time) {
    const double seconds = time;
    int t = 0;
    if (seconds >= static_cast<double>(INT_MAX)) {
        t = INT_MAX;
    } else if (seconds > 0) {
        t = static_cast<int>(seconds);
    }
    const int hours = t / 3600;
    const int minutes = t / 60 - hours * 60;
    const int rest = t % 3600 - minutes * 60;
    if (t < 3600) return fmt::format("{:02}:{:02}", minutes, rest);
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, rest);
}

const std::list<ValueStringKey>& Util::ValueCache() { return Cache().entries; }

void Util::ClearCache() {
    Cache().entries.clear();
    Cache().byValue.clear();
    RecentTexts() = {};
}

}  // namespace ruvi
