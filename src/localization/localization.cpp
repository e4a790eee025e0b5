/*
 * Holds the phrase maps of all loaded languages and answers lookups from the one currently chosen.
 * Load parses and fills the table, SetLang points the state at one of its maps and then calls the
 * observers, and the GetString family reads through that pointer. Load itself tells no observer,
 * so texts already on screen stay as they are until a SetLang, which notifies even when the
 * language is unchanged.
 */
#include "localization/localization.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "localization/localization_error.h"
#include "localization/localization_resource.h"

namespace ruvi {

namespace {

using PhraseMap = std::map<std::string, std::string>;

// Each registration gets its own number, so a change in progress can tell whether the very entry
// it is about to call was removed meanwhile (duplicates of one observer stay distinct).
struct Registration {
    uint64_t number;
    ILocalizationObserver* observer;
};

struct LocalizationState {
    std::map<std::string, PhraseMap> langs;
    const PhraseMap* currentLanguage = nullptr;  // points into langs; map nodes never move
    std::string currentLangId;
    std::vector<Registration> observers;
    uint64_t nextRegistration = 0;
};

// Built on first use, so components created during static start-up still find it.
LocalizationState& State() {
    static LocalizationState state;
    return state;
}

// Apart from the state: a Reset must not start it again.
std::uint64_t& ChangeCount() {
    static std::uint64_t changes = 0;
    return changes;
}

// The search resumes after the inserted value, so a value that itself contains the marker cannot
// loop. In "Wave <value>" with "12", the marker at 5 is replaced and the search goes on from 7.
std::string ReplaceValue(std::string text, std::string_view value) {
    const std::string_view marker = Localization::VALUE_MARKER;
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size())) {
        text.replace(at, marker.size(), value);
    }
    return text;
}

}  // namespace

void Localization::Load(std::string_view jsonText, const std::string& fileName) {
    LocalizationResource resource = LocalizationResource::Parse(jsonText, fileName);
    // Thrown before the state is touched, which is what keeps the table unchanged on a faulty
    // resource.
    if (!resource.problems.empty()) throw LocalizationError(std::move(resource.problems));

    LocalizationState& state = State();
    ++ChangeCount();
    for (const LocalizationLangEntry& entry : resource.langs) {
        PhraseMap phrases;
        for (const LocalizationPhrase& phrase : entry.phrases) phrases[phrase.id] = phrase.text;
        // Assigning to an existing entry keeps its map node, so currentLanguage stays valid and
        // sees the new phrases.
        state.langs[entry.name] = std::move(phrases);
    }
}

bool Localization::SetLang(const std::string& langId) {
    LocalizationState& state = State();
    const auto found = state.langs.find(langId);
    if (found == state.langs.end()) {
        std::vector<std::string> known;
        for (const auto& [name, phrases] : state.langs) known.push_back(name);
        spdlog::error("localization: language \"{}\" is not in the string table (it holds: {}); keeping \"{}\"",
                      langId, fmt::join(known, ", "), state.currentLangId);
        return false;
    }
    state.currentLangId = langId;
    state.currentLanguage = &found->second;
    // Counted before the observers run, so one that compares Changes() while redrawing already
    // sees the new value.
    ++ChangeCount();

    // Iterates over a copy, because Localize() may add or remove observers and so invalidate
    // iterators into the live list.
    const std::vector<Registration> toTell = state.observers;
    for (const Registration& registration : toTell) {
        // Compared by number, not pointer: an observer removed and added again during the change
        // has a new number and waits for the next one.
        const bool stillThere = std::any_of(state.observers.begin(), state.observers.end(),
            [&](const Registration& r) { return r.number == registration.number; });
        if (stillThere) registration.observer->Localize();
    }
    return true;
}

std::string Localization::GetString(const std::string& value) {
    const PhraseMap* current = State().currentLanguage;
    if (current == nullptr) return value;
    const auto found = current->find(value);
    // A missing key comes back as its own text, so a gap in the table shows up on screen instead
    // of as an empty label.
    return found == current->end() ? value : found->second;
}

std::string Localization::GetStringWithInt(const std::string& name, int value) {
    return ReplaceValue(GetString(name), fmt::format("{}", value));
}

std::string Localization::GetStringWithString(const std::string& name, const std::string& value) {
    return ReplaceValue(GetString(name), value);
}

void Localization::AddObserver(ILocalizationObserver* observer) {
    LocalizationState& state = State();
    // Numbers are not reused after a removal; only Reset starts them again at 0.
    state.observers.push_back({state.nextRegistration++, observer});
}

void Localization::RemoveObserver(ILocalizationObserver* observer) {
    std::vector<Registration>& observers = State().observers;
    const auto found = std::find_if(observers.begin(), observers.end(),
                                    [&](const Registration& r) { return r.observer == observer; });
    if (found != observers.end()) observers.erase(found);
}

// The reference is to the live state, so its text changes with the next SetLang or Reset; copy it
// to keep the old id.
const std::string& Localization::CurrentLangId() { return State().currentLangId; }

bool Localization::HasLanguage(const std::string& langId) { return State().langs.contains(langId); }

size_t Localization::ObserverCount() { return State().observers.size(); }

void Localization::Reset() {
    // Replacing the whole state clears the language pointer together with the maps it points into.
    // The change count lives elsewhere and still grows, so texts cached before the reset count as
    // outdated.
    State() = LocalizationState{};
    ++ChangeCount();
}

std::uint64_t Localization::Changes() { return ChangeCount(); }

}  // namespace ruvi
