#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "localization/localization_problem.h"

namespace ruvi {

// Thrown when a localization resource cannot be loaded; carries every structural fault found.
class LocalizationError : public std::runtime_error {
public:
    explicit LocalizationError(std::vector<LocalizationProblem> found)
        : std::runtime_error(Describe(found)), problems(std::move(found)) {}

    const std::vector<LocalizationProblem> problems;

private:
    static std::string Describe(const std::vector<LocalizationProblem>& found) {
        std::string text;
        for (const LocalizationProblem& problem : found) {
            if (!text.empty()) text += '\n';
            text += problem.ToString();
        }
        return text;
    }
};

}  // namespace ruvi
