// The yardstick of the game's cold start: the least a program with an SDL window does before its
// first frame (open a window and a renderer of the kind the game picks, clear, present once),
// reported the way the game reports its own first frame. scripts/cold-start runs both and compares.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/sdl/renderer_choice.h"

int main(int argc, char** argv) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare window: SDL video could not start: %s\n", SDL_GetError());
        return 1;
    }
    // The game's own choice of renderer, so both draw the same way.
    const bool software = ruvi::ChooseSoftwareRenderer();
    SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "bare window: no window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Renderer* renderer = software
                                 ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)
                                 : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "bare window: no renderer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::fprintf(stderr, "first frame on screen\n");
    // Given a number of seconds it stays up that long (scripts/window-memory reads its peak).
    const Uint32 stayMs = argc > 1 ? static_cast<Uint32>(std::atof(argv[1]) * 1000) : 0;
    for (const Uint32 start = SDL_GetTicks(); SDL_GetTicks() - start < stayMs; SDL_Delay(10)) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
