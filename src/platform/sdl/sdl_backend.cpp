#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <string_view>
#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "platform/core/scene.h"
#include "platform/sdl/font_locator.h"
#include "platform/sdl/picture_decoder.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/window_fit.h"
#include "platform/stores/window_placement_file.h"

namespace ruvi {

namespace {

std::uint32_t SeedFrom(std::uint32_t seed) {
    if (seed != 0) return seed;
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Frames longer than this (a stall, a dragged window) step as this long.
constexpr float LONGEST_FRAME = 0.1f;
// Frames per second while minimised (nobody sees them) and while the game is paused (only the
// pause layer and the popups' animations move).
constexpr int MINIMISED_FRAME_RATE = 10;
constexpr int IDLE_FRAME_RATE = 30;

// The game's meaning of a key, by its place on the keyboard (so P and M work in any layout).
std::optional<Key> GameKey(const SDL_Keysym& key) {
    const bool shift = (key.mod & KMOD_SHIFT) != 0;
    if (key.sym == SDLK_QUESTION) return Key::Question;
    switch (key.scancode) {
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_AC_BACK:
            return Key::Back;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Enter;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_P:
            return Key::P;
        case SDL_SCANCODE_M:
            return Key::M;
        case SDL_SCANCODE_F1:
            return Key::F1;
        case SDL_SCANCODE_F11:
            return Key::F11;
        case SDL_SCANCODE_F12:
            return Key::F12;
        case SDL_SCANCODE_SLASH:
            return shift ? std::optional<Key>(Key::Question) : std::nullopt;
        default:
            return std::nullopt;
    }
}

// A wheel event in notches, y > 0 away from the player; the precise amounts carry a touchpad's
// fractions. Under "natural" scrolling the system reports the turn flipped
// (SDL_MOUSEWHEEL_FLIPPED): a list is content the player moves, so it follows that choice as
// every other program there does, and the amounts are kept as reported, not turned back.
Vec2 WheelNotches(const SDL_MouseWheelEvent& wheel) {
    return {wheel.preciseX, wheel.preciseY};
}

// The usable area (without panels) of the display the point lies on; the first display's when the
// point is on none (a display may have gone since the last run).
std::optional<WindowRect> UsableAreaAt(int x, int y) {
    // Drawing offscreen there is no screen to fit: its made-up display says nothing of one.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && std::string_view(driver) == "offscreen") return std::nullopt;
    int chosen = 0;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
        if (x >= bounds.x && y >= bounds.y && x < bounds.x + bounds.w && y < bounds.y + bounds.h) {
            chosen = i;
            break;
        }
    }
    SDL_Rect area;
    if (SDL_GetDisplayUsableBounds(chosen, &area) != 0 && SDL_GetDisplayBounds(chosen, &area) != 0) return std::nullopt;
    return WindowRect{area.x, area.y, area.w, area.h};
}

}  // namespace

SdlBackend::SdlBackend(const SdlBackendOptions& options)
    : options_(options),
      fontFile_(std::async(std::launch::async, [] { return FindFontFile(); })),
      pictures_(options.pictureCache.empty() ? nullptr : std::make_unique<PictureCache>(options.pictureCache)),
      prefetched_(PrefetchFirstFrame(PictureDecoder(options.artDirectory, pictures_.get()),
                                     std::filesystem::path(options.artDirectory) / PictureCache::FIRST_FRAME_FILE)),
      device_(options.packageId, &LocalDeviceFacts::OpenWithSdl),
      random_(SeedFrom(options.seed)) {
    if (!library_.Ok()) throw std::runtime_error("SDL could not start; see the log");
    // Without a display SDL may settle for a driver that shows nothing; a window nobody can see
    // would look like a hang, so say so instead (headless runs ask for offscreen drawing themselves).
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
        throw std::runtime_error("there is no display to open a window on (SDL found only its '" + driver +
                                 "' video driver)");
    }
    const bool software = ChooseSoftwareRenderer();
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(std::string("the window could not open: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, options.minWidth, options.minHeight);
    SetIcon();
    PlaceWindow();
    if (software) {
        spdlog::debug("no graphics device: drawing with SDL's software renderer");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    } else {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    if (!renderer_) {
        spdlog::warn("no accelerated renderer ({}); drawing in software", SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Touches drive the pointer themselves; the mouse events SDL makes up from them would double it.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    drawing_ = std::make_unique<SdlRenderer>(renderer_, options.artDirectory, fontFile_.get(),
                                             SdlRenderer::Rasterise::EveryFrame, std::move(pictures_),
                                             std::move(prefetched_));
}

SdlBackend::~SdlBackend() {
    if (!options_.placementFile.empty() && windowedW_ > 0 && windowedH_ > 0) {
        WriteWindowPlacement(options_.placementFile, {windowedX_, windowedY_, windowedW_, windowedH_, IsFullscreen()});
    }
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
            case SDL_QUIT:
                running = false;
                break;
            case SDL_KEYDOWN:
                if (auto key = GameKey(e.key.keysym); key && e.key.repeat == 0) {
                    input.PressKey(*key, (e.key.keysym.mod & KMOD_ALT) != 0);
                }
                break;
            case SDL_KEYUP:
                if (auto key = GameKey(e.key.keysym)) input.ReleaseKey(*key);
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(scene, e.window);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                    input.Press({static_cast<float>(e.button.x) * sx, static_cast<float>(e.button.y) * sy});
                } else if (e.button.button == SDL_BUTTON_X1) {
                    input.PressKey(Key::Back);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                    input.Release({static_cast<float>(e.button.x) * sx, static_cast<float>(e.button.y) * sy});
                } else if (e.button.button == SDL_BUTTON_X1) {
                    input.ReleaseKey(Key::Back);
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID && finger_ < 0) {
                    input.Move({static_cast<float>(e.motion.x) * sx, static_cast<float>(e.motion.y) * sy});
                }
                break;
            case SDL_MOUSEWHEEL:
                if (e.wheel.which != SDL_TOUCH_MOUSEID) input.TurnWheel(WheelNotches(e.wheel));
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
            default:
                break;
        }
    }
    scene.Screen().SetWindowSize(drawing_->PixelWidth(), drawing_->PixelHeight());
    return running && !quitRequested_;
}

void SdlBackend::HandleWindowEvent(Scene& scene, const SDL_WindowEvent& event) {
    Input& input = scene.GetInput();
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            input.SetFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            input.SetFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:  // a browser tab hidden
            minimised_ = true;
            input.SetMinimised(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            if (minimised_) {
                minimised_ = false;
                input.SetMinimised(false);
            }
            RememberWindowedPlace();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Without a window manager the size hint alone holds nothing back.
            if (event.data1 < options_.minWidth || event.data2 < options_.minHeight) {
                SDL_SetWindowSize(window_, std::max(event.data1, options_.minWidth),
                                  std::max(event.data2, options_.minHeight));
            }
            RememberWindowedPlace();
            break;
        case SDL_WINDOWEVENT_MOVED:
            RememberWindowedPlace();
            break;
        default:
            break;
    }
}

void SdlBackend::SetIcon() {
    // The one picture the desktop's icons are made from too.
    const SurfacePtr icon = PictureDecoder(options_.artDirectory, nullptr).Decode({options_.icon, ICON_SIZE});
    if (icon) {
        SDL_SetWindowIcon(window_, icon.get());
    } else {
        spdlog::warn("the window has no icon: {}", SDL_GetError());
    }
}

void SdlBackend::PlaceWindow() {
    const std::optional<WindowPlacement> kept =
        options_.placementFile.empty() ? std::nullopt : ReadWindowPlacement(options_.placementFile);
    WindowRect place{0, 0, 0, 0};
    if (kept) {
        const WindowRect saved{kept->x, kept->y, kept->width, kept->height};
        const std::optional<WindowRect> area = UsableAreaAt(kept->x, kept->y);
        place = area ? FitKeptWindow(*area, saved, options_.minWidth, options_.minHeight)
                     : WindowRect{saved.x, saved.y, std::max(saved.w, options_.minWidth),
                                  std::max(saved.h, options_.minHeight)};
    } else if (const std::optional<WindowRect> area = UsableAreaAt(0, 0)) {
        place = FitNewWindow(*area, options_.width, options_.height, options_.minWidth, options_.minHeight);
    }
    if (place.w > 0 && place.h > 0) {
        SDL_SetWindowSize(window_, place.w, place.h);
        SDL_SetWindowPosition(window_, place.x, place.y);
    }
    RememberWindowedPlace();
    if (kept && kept->fullscreen) SetFullscreen(true);
}

void SdlBackend::RememberWindowedPlace() {
    if (emulatedFullscreen_) return;
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if ((flags &
         (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) != 0) {
        return;
    }
    SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
    SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
}

bool SdlBackend::IsFullscreen() const {
    return emulatedFullscreen_ ||
           (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

bool SdlBackend::HasWindowManager() const {
    // A window manager frames the window; with none, nobody does (nor resizes it for SDL).
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    return SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 && (top | left | bottom | right) != 0;
}

void SdlBackend::SetFullscreen(bool on) {
    if (on == IsFullscreen()) return;
    if (on) {
        RememberWindowedPlace();
        if (!HasWindowManager()) {
            // Without a window manager SDL's fullscreen draws at the display's size inside the old
            // window: a borderless window over the whole display is what the player asked for.
            const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
            SDL_Rect bounds;
            if (SDL_GetDisplayBounds(display, &bounds) != 0) {
                spdlog::warn("fullscreen could not be entered: {}", SDL_GetError());
                return;
            }
            emulatedFullscreen_ = true;
            SDL_SetWindowBordered(window_, SDL_FALSE);
            SDL_SetWindowPosition(window_, bounds.x, bounds.y);
            SDL_SetWindowSize(window_, bounds.w, bounds.h);
            return;
        }
    }
    if (!on && emulatedFullscreen_) {
        emulatedFullscreen_ = false;
        SDL_SetWindowBordered(window_, SDL_TRUE);
    } else if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        spdlog::warn("fullscreen could not be {}: {}", on ? "entered" : "left", SDL_GetError());
        return;
    }
    // Back at the size and place it had before.
    if (!on && windowedW_ > 0 && windowedH_ > 0) {
        SDL_SetWindowSize(window_, windowedW_, windowedH_);
        SDL_SetWindowPosition(window_, windowedX_, windowedY_);
    }
}

float SdlBackend::FrameTime() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (lastCounter_ == 0) {
        lastCounter_ = now;
        return 1.0f / 60.0f;
    }
    // The cap: wait out what is left of the shortest frame, so an idle window (or one without
    // vsync) does not spin a whole core.
    const int cap = std::max(1, options_.frameRateCap);
    const int rate = minimised_ ? MINIMISED_FRAME_RATE : idle_ ? std::min(IDLE_FRAME_RATE, cap) : cap;
    const double shortest = 1.0 / rate;
    double seconds = static_cast<double>(now - lastCounter_) / frequency;
    if (seconds < shortest && options_.paceFrames) {
        SDL_Delay(static_cast<Uint32>((shortest - seconds) * 1000.0));
        now = SDL_GetPerformanceCounter();
        seconds = static_cast<double>(now - lastCounter_) / frequency;
    }
    lastCounter_ = now;
    return std::clamp(static_cast<float>(seconds), 0.0f, LONGEST_FRAME);
}

}  // namespace ruvi
