/*
 * Collects the faults of a localization resource into one list without touching the game's string
 * table. The file version reads the bytes and hands them to the text version, which parses them,
 * takes over the structural problems and lets a Validator append its own. The Validator first goes
 * through the language entries in order, then looks for absent languages, and last compares the
 * English and Russian keys in both directions.
 */
#include "localization/localization_validator.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "localization/localization.h"
#include "localization/localization_resource.h"
#include "localization/start_language.h"

namespace ruvi {

namespace {

constexpr std::array<const char*, 2> GAME_LANGUAGES{LANG_ENGLISH, LANG_RUSSIAN};

using PhraseIndex = std::map<std::string, const LocalizationPhrase*>;

class Validator {
public:
    Validator(const std::string& fileName, std::vector<LocalizationProblem>& out) : file(fileName), problems(out) {}

    void Check(const LocalizationResource& resource) {
        // Without a "texts" array the parser has already reported the cause; going on would add a
        // misleading fault for each game language.
        if (!resource.textsRead) return;
        std::map<std::string, const LocalizationLangEntry*> byName;
        // Keyed by entry, not by name, so a language given twice has each of its entries checked
        // for repeated keys on its own. The pointers lead into `resource`, which must stay
        // unchanged during the check.
        std::map<const LocalizationLangEntry*, PhraseIndex> indexes;
        for (const LocalizationLangEntry& entry : resource.langs) {
            // entry.name is a std::string, so this compares the text, not the pointers, and upper
            // and lower case differ.
            if (std::find(GAME_LANGUAGES.begin(), GAME_LANGUAGES.end(), entry.name) == GAME_LANGUAGES.end()) {
                Fail(entry.path + "/name", fmt::format("language \"{}\" is not one of the game's languages ({})",
                                                      entry.name, fmt::join(GAME_LANGUAGES, ", ")));
            }
            if (const auto earlier = byName.find(entry.name); earlier != byName.end()) {
                Fail(entry.path + "/name",
                     fmt::format("language \"{}\" is given again (first at {}); the later entry replaces the "
                                 "earlier one whole", entry.name, earlier->second->path));
            }
            byName[entry.name] = &entry;  // the one the game keeps
            indexes[&entry] = IndexPhrases(entry);
        }

        for (const char* language : GAME_LANGUAGES) {
            if (!byName.contains(language)) {
                Fail("/texts", fmt::format("language \"{}\" is missing; the game needs both {}", language,
                                           fmt::join(GAME_LANGUAGES, " and ")));
            }
        }
        // An absent language was reported above; operator[] below would insert a null pointer for
        // it.
        if (!byName.contains(LANG_ENGLISH) || !byName.contains(LANG_RUSSIAN)) return;
        const LocalizationLangEntry* english = byName[LANG_ENGLISH];
        const LocalizationLangEntry* russian = byName[LANG_RUSSIAN];
        // A key list that is known to be incomplete would only add noise.
        if (!english->intact || !russian->intact) return;
        // Each call looks only from its first index, so two are needed: a key found only in
        // English shows up in the first, one found only in Russian in the second.
        CompareKeys(indexes[english], LANG_ENGLISH, indexes[russian], LANG_RUSSIAN);
        CompareKeys(indexes[russian], LANG_RUSSIAN, indexes[english], LANG_ENGLISH);
    }

private:
    PhraseIndex IndexPhrases(const LocalizationLangEntry& entry) {
        PhraseIndex index;
        for (const LocalizationPhrase& phrase : entry.phrases) {
            if (const auto earlier = index.find(phrase.id); earlier != index.end()) {
                Fail(phrase.path + "/id",
                     fmt::format("key \"{}\" is given again in {} (first at {}); the later text replaces the "
                                 "earlier one", phrase.id, entry.name, earlier->second->path));
            }
            // The last phrase with an id wins, as in Localization::Load, so the key comparison
            // sees the texts the game would show.
            index[phrase.id] = &phrase;
        }
        return index;
    }

    // Keys of `own` that `other` lacks, and "<value>" markers that the other translation drops.
    void CompareKeys(const PhraseIndex& own, const char* ownName, const PhraseIndex& other, const char* otherName) {
        const std::string marker = Localization::VALUE_MARKER;
        for (const auto& [id, phrase] : own) {
            const auto match = other.find(id);
            if (match == other.end()) {
                // A missing key has no place in the other language, so the problem points at the
                // phrase that does have it; a lost marker is reported at the text that lacks it.
                Fail(phrase->path + "/id", fmt::format("key \"{}\" is missing from {}", id, otherName));
            } else if (phrase->text.find(marker) != std::string::npos &&
                       match->second->text.find(marker) == std::string::npos) {
                Fail(match->second->path + "/text",
                     fmt::format("text of \"{}\" in {} lacks the \"{}\" marker that {} has", id, otherName, marker,
                                 ownName));
            }
        }
    }

    void Fail(std::string place, std::string rule) { problems.push_back({file, std::move(place), std::move(rule)}); }

    const std::string& file;
    std::vector<LocalizationProblem>& problems;
};

}  // namespace

std::vector<LocalizationProblem> ValidateLocalizationText(std::string_view jsonText, const std::string& fileName) {
    LocalizationResource resource = LocalizationResource::Parse(jsonText, fileName);
    // Only the problem list is moved out; the languages and textsRead stay in `resource` for the
    // check below. Structural faults therefore come first in the answer.
    std::vector<LocalizationProblem> problems = std::move(resource.problems);
    Validator(fileName, problems).Check(resource);
    return problems;
}

std::vector<LocalizationProblem> ValidateLocalizationFile(const std::filesystem::path& path) {
    const std::string fileName = path.string();
    std::error_code error;
    // Tested first because some platforms let a folder be opened as a stream. With the error_code
    // overload a failed query does not throw; it answers false and the open below is tried.
    if (std::filesystem::is_directory(path, error)) return {{fileName, "(file)", "is a folder, not a JSON file"}};
    // Binary mode keeps line ends untranslated, so byte positions in the problems match the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {{fileName, "(file)", fmt::format("cannot be read: {}", std::strerror(errno))}};
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return {{fileName, "(file)", "cannot be read to the end"}};
    return ValidateLocalizationText(text.str(), fileName);
}

}  // namespace ruvi
