#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/audio/sound_service.h"
#include "platform/core/backend.h"
#include "platform/core/scene.h"
#include "platform/physics2d/contact_world.h"
#include "platform/render/draw_list.h"
#include "platform/ui/navigation_service.h"
#include "platform/ui/ui_system.h"

namespace ruvi {

// The running game: one scene on one backend, with the scene services set up
// (ContactWorld, UiSystem, NavigationService, SoundService, IRenderTarget, ITextMeasurer,
// IRandomSource, IDeviceFacts, IWindowControl; the main Camera comes with its component).
//
// One frame (RunFrame): backend events into Input → UI pointer (clicks, pointer-over-UI) →
// Scene::Step (Update, routines and delayed calls, tweens, contacts, end of frame) → UI layout →
// draw (world through the main camera, then the canvases). Where nobody sees the frames
// (headless), the draw list is built only when a screenshot or LastDrawList asks for it; the
// frame's logic is the same either way.
//
//   HeadlessBackend backend(options);            // or SdlBackend
//   Engine engine(backend);
//   Scene& scene = engine.GetScene();
//   GameObject& camera = scene.CreateObject("Main Camera");
//   camera.AddComponent<Camera>();
//   engine.Run(10.0);                            // ten seconds of frames
//   engine.SaveScreenshot("shot.png");
class Engine {
public:
    explicit Engine(IBackend& backend);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    // Ends the scene first (OnDisable, OnDestroy) while the services are still there.
    ~Engine();

    Scene& GetScene() { return *scene_; }
    IBackend& Backend() { return backend_; }
    SoundService& Sound() { return sound_; }
    NavigationService& Navigation() { return navigation_; }
    UiSystem& Ui() { return ui_; }
    ContactWorld& Contacts() { return contacts_; }

    // One frame; false once the backend reports the player quit.
    bool RunFrame();
    // Frames until the player quits or `seconds` of frame time have passed (0: until quit).
    // Returns the number of frames run.
    long Run(double seconds = 0);
    // Draws the scene as it is now without stepping it (for a screenshot of the current state).
    void Redraw();
    bool SaveScreenshot(const std::string& path);
    // The draw list of the last frame (built now if that frame was not drawn).
    const DrawList& LastDrawList() const;

private:
    void Draw();

    IBackend& backend_;
    ContactWorld contacts_;
    UiSystem ui_;
    NavigationService navigation_;
    SoundService sound_;
    DrawList list_;
    bool listCurrent_ = false;  // list_ shows the scene as the last frame left it
    std::unique_ptr<Scene> scene_;
};

}  // namespace ruvi
