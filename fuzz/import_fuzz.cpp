// The checks of `ruvi save import` on any text: a refusal names its problems, nothing crashes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/save_commands.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        (void)ruvi::ParseSaveExport(text, "save.json");
    } catch (const ruvi::SaveCommandError& e) {
        (void)e.what();
    }
    return 0;
}
