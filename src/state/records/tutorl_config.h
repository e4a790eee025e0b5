#pragma once

#include <string>
#include <vector>

namespace ruvi {

// One tutorial step: its number and the text keys shown one after another.
struct TutorlConfig {
    int number = 0;
    std::vector<std::string> texts;
};

}  // namespace ruvi
