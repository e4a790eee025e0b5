#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/recording_audio_output.h"
#include "platform/core/backend.h"
#include "platform/headless/headless_window.h"
#include "platform/headless/scripted_pointer.h"
#include "platform/sdl/local_device_facts.h"
#include "platform/sdl/sdl_library.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/services/seeded_random_source.h"

struct SDL_Window;
struct SDL_Renderer;

namespace ruvi {

struct HeadlessOptions {
    std::string artDirectory;  // the folder of the *.svg art
    std::string packageId;
    int width = 540;
    int height = 960;
    float fixedStep = 1.0f / 60.0f;
    std::uint32_t seed = 1;
    // Off: frames are rasterised only for a screenshot (the same picture, much faster runs).
    // On: every frame, as a window does (to measure what drawing costs).
    bool rasteriseEveryFrame = false;
};

// The game without a window: a fixed time step, a seeded random source, scripted input, no
// sound (it is recorded), and drawing into SDL's offscreen video driver with the software
// renderer, so screenshots show exactly what a window would. Each frame's draw list is built as
// usual, but only rasterised when a screenshot asks for it. Links are recorded, never opened.
class HeadlessBackend final : public IBackend {
public:
    explicit HeadlessBackend(const HeadlessOptions& options);
    ~HeadlessBackend() override;
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    bool PollEvents(Scene& scene) override;
    float FrameTime() override { return fixedStep_; }
    IRenderTarget& Renderer() override { return *drawing_; }
    IAudioOutput& Audio() override { return audio_; }
    IDeviceFacts& Device() override { return device_; }
    IRandomSource& Random() override { return random_; }
    IWindowControl& Window() override { return windowState_; }

    ScriptedPointer& Pointer() { return pointer_; }
    RecordingAudioOutput& Recorder() { return audio_; }
    LocalDeviceFacts& Facts() { return device_; }
    HeadlessWindow& WindowState() { return windowState_; }

private:
    bool offscreen_;
    SdlLibrary library_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawing_;
    RecordingAudioOutput audio_;
    LocalDeviceFacts device_;
    SeededRandomSource random_;
    ScriptedPointer pointer_;
    HeadlessWindow windowState_;
    float fixedStep_;
};

}  // namespace ruvi
