/*
 * Tests a name against the rules in turn and throws with the first one broken.
 */
#include "platform/stores/store_file_name.h"

#include <fmt/format.h>

#include <stdexcept>

namespace ruvi {

void CheckStoreFileName(const std::string& file) {
    const char* rule = nullptr;
    if (file.empty()) {
        rule = "must not be empty";
    } else if (file.find_first_of(std::string("/\\\0", 3)) != std::string::npos) {
        // The length 3 above keeps the NUL in the searched set; without it the literal would end
        // there.
        rule = "must not contain '/', '\\' or NUL";
    } else if (file.front() == '.') {
        rule = "must not start with '.'";
    }
    if (rule) throw std::invalid_argument(fmt::format("save file name \"{}\" {}", file, rule));
}

}  // namespace ruvi
