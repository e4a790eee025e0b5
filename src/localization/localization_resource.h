#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "localization/localization_problem.h"

namespace ruvi {

// One phrase as it stands in the resource, with the JSON path of its entry (for messages).
struct LocalizationPhrase {
    std::string id;
    std::string text;
    std::string path;
};

// One language entry of the resource, phrases in file order (duplicates kept). `intact` is false
// when its "phrases" array or one of its phrases was unreadable (those phrases are left out).
struct LocalizationLangEntry {
    std::string name;
    std::string path;
    std::vector<LocalizationPhrase> phrases;
    bool intact = true;
};

// The localization resource read from its JSON text: the "texts" array with its languages and
// phrases, and every structural fault (broken JSON, missing "texts"/"phrases", a field missing or
// of the wrong type). A language entry without a readable "name" is left out of `langs`.
struct LocalizationResource {
    std::vector<LocalizationLangEntry> langs;
    std::vector<LocalizationProblem> problems;
    bool textsRead = false;  // the text was JSON with a "texts" array

    // `fileName` only names the source in problems; nothing is read from disk.
    static LocalizationResource Parse(std::string_view jsonText, const std::string& fileName);
};

}  // namespace ruvi
