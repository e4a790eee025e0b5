#pragma once

#include <string>

namespace ruvi {

// One fault found in the content: which file, where in it (a JSON path such as
// "/levels/3/waves/2/fishWeights", or "line:column" for text that is not JSON) and the rule broken.
struct ContentProblem {
    std::string file;
    std::string place;
    std::string rule;

    // "file: place: rule", the form shown to a designer.
    std::string ToString() const { return file + ": " + place + ": " + rule; }

    bool operator==(const ContentProblem&) const = default;
};

}  // namespace ruvi
