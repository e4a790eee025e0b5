#pragma once

#include <string>

namespace ruvi {

// Store file names may come from outside (an imported save), so they must name a plain file in
// the data folder: not empty, no '/', '\' or NUL, not starting with '.' (which also rules out
// "." and ".." and our hidden temporary files). Throws std::invalid_argument otherwise.
void CheckStoreFileName(const std::string& file);

}  // namespace ruvi
