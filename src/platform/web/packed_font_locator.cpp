#include <filesystem>
#include <system_error>

#include "platform/sdl/font_locator.h"

namespace ruvi {

// A page has no fontconfig and no system fonts to ask for: the web build packs the game's font
// with the art, at this place of the page's file system, whatever family is asked for.
std::optional<std::string> FindFontFile(const std::string&) {
    constexpr const char* PACKED_FONT = "/game/fonts/game-font.ttf";
    std::error_code error;
    if (!std::filesystem::is_regular_file(PACKED_FONT, error)) return std::nullopt;
    return std::string(PACKED_FONT);
}

}  // namespace ruvi
