#pragma once

#include <string>
#include <string_view>

namespace ruvi {

// The range of every number the game takes from a file that is not its own content: the remote
// settings, the local ad network's settings, the store's catalogue and the window's placement.
// Each file's reader checks its numbers here, so the ranges are all in one table.
struct OutsideRange {
    const char* file;  // the file's usual name ("remote_settings.json"), also when named otherwise
    const char* key;
    double min;
    double max;
    bool minExcluded = false;  // the value must lie above `min`, not at it

    bool Holds(double value) const { return (minExcluded ? value > min : value >= min) && value <= max; }
    // "from 0 to 1000", "above 0 and at most 3600".
    std::string Text() const;
};

// The range of `key` in the file of that name, or nullptr when the table has none.
const OutsideRange* FindOutsideRange(std::string_view file, std::string_view key);

}  // namespace ruvi
