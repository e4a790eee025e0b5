#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "localization/localization_problem.h"

namespace ruvi {

// Every fault of a localization resource that the game would stumble on: broken JSON (with its
// position), structure, a language other than "en-US"/"ru-RU" or one of them missing, a language
// or key given twice, a key one language has and the other lacks, and a "<value>" marker one
// translation has and the other lacks. Empty when the resource is sound.
std::vector<LocalizationProblem> ValidateLocalizationFile(const std::filesystem::path& path);

// The same checks on a JSON text already in memory; `fileName` names it in the problems.
std::vector<LocalizationProblem> ValidateLocalizationText(std::string_view jsonText, const std::string& fileName);

}  // namespace ruvi
