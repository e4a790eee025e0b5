#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "localization/localization_observer.h"

namespace ruvi {

// The one process-wide string table: a phrase map per language, the current language and the
// observers told when it changes. A key the current language lacks (or any key before a language
// is set) is answered with the key itself. Main thread only; nothing is locked.
class Localization {
public:
    Localization() = delete;

    static constexpr const char* VALUE_MARKER = "<value>";

    // Reads the resource (its JSON text; `fileName` only names it in messages) into the table:
    // each language entry, in order, replaces the map stored under its name, and a later phrase
    // with the same id replaces the earlier one. Neither the current language nor the observers
    // are touched. Throws LocalizationError naming every structural fault (broken JSON, missing
    // "texts"/"phrases", a field missing or of the wrong type); the table is then left as it was.
    // When the current language is reloaded, its texts are the new ones from then on.
    static void Load(std::string_view jsonText, const std::string& fileName);

    // Makes `langId` current and tells every observer, in registration order. A language the
    // table does not hold is a data fault: the current language stays, no observer is told, the
    // log names the language, and the answer is false.
    static bool SetLang(const std::string& langId);

    static std::string GetString(const std::string& value);
    // GetString(name) with every "<value>" replaced by the decimal text of `value`.
    static std::string GetStringWithInt(const std::string& name, int value);
    // GetString(name) with every "<value>" replaced by `value` (not searched again).
    static std::string GetStringWithString(const std::string& name, const std::string& value);

    // Appends; duplicates are kept, and each is told once per change.
    static void AddObserver(ILocalizationObserver* observer);
    // Takes out the first occurrence; nothing happens when it is not registered. Safe from
    // within Localize(): an observer removed during a change is not told any more, one added
    // during a change is told from the next change on.
    static void RemoveObserver(ILocalizationObserver* observer);

    // Empty when no language has been set yet.
    static const std::string& CurrentLangId();
    static bool HasLanguage(const std::string& langId);
    static size_t ObserverCount();

    // Back to the state at program start (empty table, no language, no observers); for tests.
    static void Reset();
    // Grows with every Load, SetLang and Reset: a text built from the table stays right while
    // this stays the same.
    static std::uint64_t Changes();
};

}  // namespace ruvi
