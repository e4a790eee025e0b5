// The string table reader on any text: problems are reported, nothing crashes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "localization/localization_resource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)ruvi::LocalizationResource::Parse(text, "localization.json");
    return 0;
}
