/*
 * Counts the holders, so that the first one starts SDL's libraries and the last one shuts them
 * down.
 */
#include "platform/sdl/sdl_library.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

namespace ruvi {

namespace {
int holders = 0;
}

SdlLibrary::SdlLibrary() {
    // Counted even when the start fails below, since the destructor takes one off regardless.
    if (holders++ > 0) {
        ok_ = SDL_WasInit(SDL_INIT_VIDEO) != 0;
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        spdlog::error("SDL video could not start: {}", SDL_GetError());
        return;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) spdlog::warn("SDL_image PNG support missing: {}", IMG_GetError());
    if (TTF_Init() != 0) {
        spdlog::error("SDL_ttf could not start: {}", TTF_GetError());
        return;
    }
    ok_ = true;
}

SdlLibrary::~SdlLibrary() {
    if (--holders > 0) return;
    // A start that failed at SDL video never reached TTF_Init.
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace ruvi
