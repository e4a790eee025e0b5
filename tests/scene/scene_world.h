#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/audio/recording_audio_output.h"
#include "platform/audio/sound_service.h"
#include "platform/core/scene.h"
#include "platform/physics2d/contact_world.h"
#include "platform/ui/ui_system.h"
#include "scene/fishing_assets.h"
#include "scene/fishing_scene.h"
#include "state/test_world.h"

namespace ruvi::test {

// The fishing scene on the small rule world, driven frame by frame with a scripted pointer:
// real contacts, tweens, sounds (recorded) and UI hit tests, no window. The services are declared
// before the scene so that they outlive it.
class SceneWorld {
public:
    static constexpr float FRAME = 1.0f / 64;  // exact in binary, so timers add up exactly

    // `edit` may change the small config before the state sees it. With `build` false the scene
    // is empty but for the fish templates, for tests that place their own systems.
    explicit SceneWorld(const std::function<void(GlobalConfig&)>& edit = {}, bool build = true);
    ~SceneWorld();

    TestWorld rules;
    PlayerState& state;
    GlobalConfig& config;
    ScriptedRandom& random;
    // One sound service for the whole test run: synthesising the game's sounds takes a while.
    RecordingAudioOutput& audio;
    SoundService& sound;
    ContactWorld contacts;
    UiSystem ui;
    FishingAssets assets;
    std::unique_ptr<Scene> scene;
    FishingScene built;

    // One frame: the pointer events queued since the last frame, the UI's pointer pass, the step.
    void Frame(float dt = FRAME);
    // Frames of FRAME until `seconds` have passed.
    void Run(float seconds);
    void Press(Vec3 world);
    void MoveTo(Vec3 world);
    void Release();
    // Pressed and let go at one point within the next frame, as a window's click arrives.
    void Click(Vec3 world);

    // A fish of kind `index` (bosses after the ordinary kinds) from the pool, placed at `at` with a
    // fixed velocity so steering leaves it alone.
    Fish& PlaceFish(int index, Vec3 at, Vec3 velocity = {});
    // Stops both spawners, for tests that place their own fish.
    void StopSpawners();
    // How often the named scene sound played (the four scene sounds are replaced by quiet
    // tones of telling lengths, so a played sound is known by its length at pitch 1 to 1.5).
    int SoundsNamed(const std::string& name) const;
    // The volume it last played at, or -1.
    float LastVolume(const std::string& name) const;
    std::size_t LiveFish() const { return assets.fishSet.items.size(); }

private:
    std::size_t playedBefore_ = 0;
    Vec2 ToScreen(Vec3 world) const;
    struct Pending {
        enum class Kind { Press, Move, Release } kind;
        Vec2 at;
    };
    std::vector<Pending> pending_;
    Vec2 pointer_;
};

}  // namespace ruvi::test
