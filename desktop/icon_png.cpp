// Draws the game's SVG icon as a square PNG of one size, for the hicolor icon theme:
// icon_png ICON.svg SIZE OUT.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: icon_png ICON.svg SIZE OUT.png\n");
        return 2;
    }
    const int size = std::atoi(argv[2]);
    SDL_RWops* file = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* icon = file ? IMG_LoadSizedSVG_RW(file, size, size) : nullptr;
    if (file) SDL_RWclose(file);
    if (icon == nullptr || IMG_SavePNG(icon, argv[3]) != 0) {
        std::fprintf(stderr, "icon_png: %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    SDL_FreeSurface(icon);
    return 0;
}
