#include "platform/sdl/sdl_backend.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "platform/core/scene.h"
#include "platform/sdl/font_locator.h"

namespace ruvi {

namespace {

std::uint32_t SeedFrom(std::uint32_t seed) {
    if (seed != 0) return seed;
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Frames longer than this (a stall, a dragged window) step as this long.
constexpr float LONGEST_FRAME = 0.1f;

}  // namespace

SdlBackend::SdlBackend(const SdlBackendOptions& options)
    : device_(options.packageId, &LocalDeviceFacts::OpenWithSdl), random_(SeedFrom(options.seed)) {
    if (!library_.Ok()) throw std::runtime_error("SDL could not start; see the log");
    // Without a display SDL may settle for a driver that shows nothing; a window nobody can see
    // would look like a hang, so say so instead (headless runs ask for offscreen drawing themselves).
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
        throw std::runtime_error("there is no display to open a window on (SDL found only its '" + driver +
                                 "' video driver)");
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(std::string("the window could not open: ") + SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        spdlog::warn("no accelerated renderer ({}); drawing in software", SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Touches drive the pointer themselves; the mouse events SDL makes up from them would double it.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    drawing_ = std::make_unique<SdlRenderer>(renderer_, options.artDirectory, FindFontFile());
}

SdlBackend::~SdlBackend() {
    drawing_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool SdlBackend::PollEvents(Scene& scene) {
    Input& input = scene.GetInput();
    SDL_Event e;
    bool running = true;
    const int w = drawing_->PixelWidth();
    const int h = drawing_->PixelHeight();
    // Window coordinates may differ from pixels on high-density screens.
    int ww = w, wh = h;
    SDL_GetWindowSize(window_, &ww, &wh);
    const float sx = ww > 0 ? static_cast<float>(w) / static_cast<float>(ww) : 1.0f;
    const float sy = wh > 0 ? static_cast<float>(h) / static_cast<float>(wh) : 1.0f;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: running = false; break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                    input.Press({static_cast<float>(e.button.x) * sx, static_cast<float>(e.button.y) * sy});
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                    input.Release({static_cast<float>(e.button.x) * sx, static_cast<float>(e.button.y) * sy});
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID && finger_ < 0) {
                    input.Move({static_cast<float>(e.motion.x) * sx, static_cast<float>(e.motion.y) * sy});
                }
                break;
            case SDL_FINGERDOWN:
                if (finger_ < 0) {
                    finger_ = e.tfinger.fingerId;
                    input.Press({e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h)}, true);
                }
                break;
            case SDL_FINGERMOTION:
                if (e.tfinger.fingerId == finger_) {
                    input.Move({e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h)});
                }
                break;
            case SDL_FINGERUP:
                if (e.tfinger.fingerId == finger_) {
                    finger_ = -1;
                    input.Release({e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h)}, true);
                }
                break;
            default: break;
        }
    }
    scene.Screen().SetWindowSize(drawing_->PixelWidth(), drawing_->PixelHeight());
    return running;
}

float SdlBackend::FrameTime() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (lastCounter_ == 0) {
        lastCounter_ = now;
        return 1.0f / 60.0f;
    }
    const double seconds = static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    return std::clamp(static_cast<float>(seconds), 0.0f, LONGEST_FRAME);
}

}  // namespace ruvi
