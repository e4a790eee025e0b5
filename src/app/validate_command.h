#pragma once

#include <ostream>

#include "app/app_paths.h"
#include "app/command.h"

namespace ruvi {

// `ruvi validate`: checks the content (records, references, art) and the localization resource,
// including that every text key the content brings has a text in both languages.
Command AddValidateCommand(CLI::App& parent, const CommandContext& context);

// Prints every problem (one per line, "file: place: rule") and a summary; 0 when all is sound.
int RunValidate(const AppPaths& paths, std::ostream& out);

}  // namespace ruvi
