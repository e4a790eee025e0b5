#pragma once

#include <string>

namespace ruvi {

// One fault found in a localization resource: which file, where in it (a JSON path such as
// "/texts/1/phrases/12/id", or "line:column" for text that is not JSON) and the rule broken.
struct LocalizationProblem {
    std::string file;
    std::string place;
    std::string rule;

    // "file: place: rule", the form shown to a designer.
    std::string ToString() const { return file + ": " + place + ": " + rule; }

    bool operator==(const LocalizationProblem&) const = default;
};

}  // namespace ruvi
