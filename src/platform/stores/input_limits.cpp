/*
 * Words a byte count in the largest unit that divides it evenly, so nothing is rounded: 1536 stays
 * "1536 bytes".
 */
#include "platform/stores/input_limits.h"

#include <fmt/format.h>

namespace ruvi::input_limits {

std::string CapText(std::size_t bytes) {
    constexpr std::size_t MIB = std::size_t{1} << 20;
    constexpr std::size_t KIB = std::size_t{1} << 10;
    // The size test keeps 0, which divides evenly, from reading "0 MiB".
    if (bytes >= MIB && bytes % MIB == 0) return fmt::format("{} MiB", bytes / MIB);
    if (bytes >= KIB && bytes % KIB == 0) return fmt::format("{} KiB", bytes / KIB);
    return fmt::format("{} bytes", bytes);
}

}  // namespace ruvi::input_limits
