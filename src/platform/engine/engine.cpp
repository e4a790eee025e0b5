#include "platform/engine/engine.h"

#include "platform/core/device_facts.h"
#include "platform/render/camera.h"
#include "platform/render/render_target.h"
#include "platform/render/scene_renderer.h"
#include "platform/core/window_control.h"
#include "platform/services/random_source.h"

namespace ruvi {

Engine::Engine(IBackend& backend)
    : backend_(backend), sound_(backend.Audio()), scene_(std::make_unique<Scene>()) {
    Scene& scene = *scene_;
    contacts_.Attach(scene);
    ui_.Attach(scene);
    ui_.SetRenderTarget(&backend.Renderer());
    // Screenshots go through the engine, which draws the frame first where nothing was drawn.
    scene.SetService<Engine>(this);
    scene.SetService<NavigationService>(&navigation_);
    scene.SetService<SoundService>(&sound_);
    scene.SetService<IRenderTarget>(&backend.Renderer());
    scene.SetService<ITextMeasurer>(&backend.Renderer());
    scene.SetService<IRandomSource>(&backend.Random());
    scene.SetService<IDeviceFacts>(&backend.Device());
    scene.SetService<IWindowControl>(&backend.Window());
    scene.AddResourceUnloader([&backend] { backend.Renderer().DropUnused(); });
    scene.Screen().SetWindowSize(backend.Renderer().PixelWidth(), backend.Renderer().PixelHeight());
}

Engine::~Engine() { scene_.reset(); }

bool Engine::RunFrame() {
    Scene& scene = *scene_;
    scene.GetInput().BeginFrame();
    if (!backend_.PollEvents(scene)) return false;
    ui_.ProcessPointer();
    scene.Step(backend_.FrameTime());
    if (backend_.Renderer().ShowsEveryFrame()) {
        Draw();
    } else {
        ui_.LayoutPass();
        listCurrent_ = false;
    }
    // After the frame is shown: the sound's slow set-up waits for the first frame.
    sound_.Update();
    return true;
}

long Engine::Run(double seconds) {
    long frames = 0;
    double elapsed = 0;
    // Sums of float steps fall a hair short of round seconds.
    while (seconds <= 0 || elapsed < seconds - 1e-6) {
        if (!RunFrame()) break;
        elapsed += scene_->Time().unscaledDeltaTime;
        ++frames;
    }
    return frames;
}

void Engine::Draw() {
    list_.Clear();
    IRenderTarget& target = backend_.Renderer();
    SceneRenderer::BuildWorld(*scene_, &target, list_);
    ui_.BuildDraw(list_);
    const Camera* camera = Camera::Main(*scene_);
    target.Draw(list_, camera ? camera->background : Color::Black(), scene_->Screen().Viewport());
    listCurrent_ = true;
}

void Engine::Redraw() { Draw(); }

bool Engine::SaveScreenshot(const std::string& path) {
    if (!listCurrent_) Draw();
    return backend_.Renderer().SaveScreenshot(path);
}

const DrawList& Engine::LastDrawList() const {
    // Building the list is not a change of the game: it only reads the scene.
    if (!listCurrent_) const_cast<Engine*>(this)->Draw();
    return list_;
}

}  // namespace ruvi
