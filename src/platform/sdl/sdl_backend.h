#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/backend.h"
#include "platform/core/window_control.h"
#include "platform/sdl/local_device_facts.h"
#include "platform/sdl/sdl_audio_output.h"
#include "platform/sdl/sdl_library.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/services/seeded_random_source.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_WindowEvent;

namespace ruvi {

struct SdlBackendOptions {
    std::string artDirectory;  // the folder of the *.svg art
    std::string packageId;
    std::string title = "Ruvi Re Zure";
    // The art picture of the window's icon (the desktop package's icons are made from it).
    std::string icon = "app_icon";
    // Wanted at the first start; smaller where the display has not the room.
    int width = 540;
    int height = 960;
    std::uint32_t seed = 0;  // 0: from the clock
    // Below this the canvas text gets too small to read (a third of the reference size).
    int minWidth = 360;
    int minHeight = 640;
    // Where the window's size, place and fullscreen state are kept between runs; empty: nowhere.
    std::filesystem::path placementFile;
    // Where decoded pictures are kept between runs; empty: decoded anew at every start.
    std::filesystem::path pictureCache;
    // Frames per second at most, whether or not vsync holds the frame rate already.
    int frameRateCap = 60;
    // Whether the backend waits out the cap itself; a page's frames are paced by the browser.
    bool paceFrames = true;
};

// The game in a resizable portrait window: vsync and a frame-rate cap (a slow tick while
// minimised), letterboxed drawing, mouse button 0 and the first touch as the pointer, the game's
// keys (the mouse's back button is Back), focus and minimise, fullscreen, a minimum size, the
// place remembered between runs, sound on an SDL audio device (silent where there is no device).
class SdlBackend final : public IBackend, private IWindowControl {
public:
    explicit SdlBackend(const SdlBackendOptions& options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool PollEvents(Scene& scene) override;
    float FrameTime() override;
    IRenderTarget& Renderer() override { return *drawing_; }
    IAudioOutput& Audio() override { return audio_; }
    IDeviceFacts& Device() override { return device_; }
    IRandomSource& Random() override { return random_; }
    IWindowControl& Window() override { return *this; }

private:
    bool IsFullscreen() const override;
    void SetFullscreen(bool on) override;
    void RequestQuit() override { quitRequested_ = true; }
    bool QuitRequested() const override { return quitRequested_; }
    void SetIdle(bool idle) override { idle_ = idle; }
    void PlaceWindow();
    void SetIcon();
    bool HasWindowManager() const;
    static constexpr int ICON_SIZE = 128;
    void HandleWindowEvent(Scene& scene, const SDL_WindowEvent& event);
    void RememberWindowedPlace();

    // Fullscreen as a borderless window over the display, where no window manager does it.
    bool emulatedFullscreen_ = false;
    SdlBackendOptions options_;
    // Fontconfig reads its whole configuration to answer, and the first frame's pictures take a
    // while to read: both are started before SDL, to be ready when it is.
    std::future<std::optional<std::string>> fontFile_;
    std::unique_ptr<PictureCache> pictures_;
    std::future<DecodedPictures> prefetched_;
    SdlLibrary library_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawing_;
    SdlAudioOutput audio_;
    LocalDeviceFacts device_;
    SeededRandomSource random_;
    std::uint64_t lastCounter_ = 0;
    std::int64_t finger_ = -1;
    bool quitRequested_ = false;
    bool minimised_ = false;
    bool idle_ = false;
    // The last size and place out of fullscreen, in window coordinates: what the next run opens at.
    int windowedX_ = 0, windowedY_ = 0, windowedW_ = 0, windowedH_ = 0;
};

}  // namespace ruvi
