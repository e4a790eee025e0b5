#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/backend.h"
#include "platform/services/seeded_random_source.h"
#include "platform/sdl/local_device_facts.h"
#include "platform/sdl/sdl_audio_output.h"
#include "platform/sdl/sdl_library.h"
#include "platform/sdl/sdl_renderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace ruvi {

struct SdlBackendOptions {
    std::string artDirectory;  // the folder of the *.svg art
    std::string packageId;
    std::string title = "Ruvi Re Zure";
    int width = 540;
    int height = 960;
    std::uint32_t seed = 0;  // 0: from the clock
};

// The game in a resizable portrait window: vsync, letterboxed drawing, mouse button 0 and the
// first touch as the pointer, SDL_mixer sound (silent where there is no device).
class SdlBackend final : public IBackend {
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

private:
    SdlLibrary library_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawing_;
    SdlAudioOutput audio_;
    LocalDeviceFacts device_;
    SeededRandomSource random_;
    std::uint64_t lastCounter_ = 0;
    std::int64_t finger_ = -1;
};

}  // namespace ruvi
