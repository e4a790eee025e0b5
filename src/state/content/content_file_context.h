#pragma once

#include <string>
#include <vector>

#include "state/content/content_problem.h"

namespace ruvi {

// A picture named by the content, kept to check once that assets/art/NAME.svg exists.
struct ArtReference {
    std::string file;
    std::string place;
    std::string name;
};

// Where the readers of one content file report: its name, the shared problem list and the shared
// list of art references.
struct ContentFileContext {
    std::string file;
    std::vector<ContentProblem>& problems;
    std::vector<ArtReference>& art;

    void Fail(std::string place, std::string rule) { problems.push_back({file, std::move(place), std::move(rule)}); }
};

}  // namespace ruvi
