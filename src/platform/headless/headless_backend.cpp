#include "platform/headless/headless_backend.h"

#include <cstdlib>
#include <stdexcept>

#include <SDL.h>

#include "platform/core/scene.h"
#include "platform/sdl/font_locator.h"

namespace ruvi {

namespace {

// Picks SDL's offscreen video driver unless the environment already chose one, with a plain
// software framebuffer: an accelerated one would load EGL only to draw in software anyway.
bool UseOffscreenDriver() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (chosen && *chosen) return std::string(chosen) == "offscreen";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    return true;
}

}  // namespace

HeadlessBackend::HeadlessBackend(const HeadlessOptions& options)
    : offscreen_(UseOffscreenDriver()),
      device_(options.packageId, nullptr),
      random_(options.seed),
      fixedStep_(options.fixedStep) {
    if (!library_.Ok()) throw std::runtime_error("SDL could not start; see the log");
    window_ = SDL_CreateWindow("Ruvi Re Zure (headless)", 0, 0, options.width, options.height,
                               offscreen_ ? 0 : SDL_WINDOW_HIDDEN);
    if (!window_) throw std::runtime_error(std::string("no offscreen surface: ") + SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
    drawing_ = std::make_unique<SdlRenderer>(
        renderer_, options.artDirectory, FindFontFile(),
        options.rasteriseEveryFrame ? SdlRenderer::Rasterise::EveryFrame : SdlRenderer::Rasterise::OnScreenshot);
}

HeadlessBackend::~HeadlessBackend() {
    drawing_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool HeadlessBackend::PollEvents(Scene& scene) {
    // Drain what the offscreen driver queues so it never fills up; none of it is input.
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    pointer_.Apply(scene);
    scene.Screen().SetWindowSize(drawing_->PixelWidth(), drawing_->PixelHeight());
    return !windowState_.QuitRequested();
}

}  // namespace ruvi
