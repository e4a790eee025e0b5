#include "platform/sdl/renderer_choice.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace ruvi {

namespace {

bool HasGraphicsDevice() {
#ifdef __linux__
    std::error_code error;
    if (!std::filesystem::is_empty("/dev/dri", error) && !error) return true;
    return std::filesystem::exists("/dev/nvidia0", error) || std::filesystem::exists("/dev/nvidiactl", error);
#else
    return true;
#endif
}

}  // namespace

bool ChooseSoftwareRenderer() {
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr || SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION) != nullptr) {
        return false;
    }
    if (HasGraphicsDevice()) return false;
    // The window's pixels go to the display as they are, not through an OpenGL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return true;
}

}  // namespace ruvi
