#pragma once

#include <optional>
#include <string>

namespace ruvi {

// Finds the file of an installed font through fontconfig ("DejaVu Sans" from fonts-dejavu-core
// covers Latin and Cyrillic). Nothing when fontconfig knows no font that has both.
std::optional<std::string> FindFontFile(const std::string& family = "DejaVu Sans");

}  // namespace ruvi
