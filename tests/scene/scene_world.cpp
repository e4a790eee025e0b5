/*
 * Builds a scene for tests, feeds it pointer events and time by hand, and answers which sounds
 * were played. Pointer calls only queue events; the next Frame hands them to the input, lets the
 * UI look at them and then steps the scene. The audio output is shared by all worlds in the
 * process, so each world remembers how many sounds came before it and looks only at later ones.
 * Sounds are told apart by length, since each named one is registered as a tone of its own
 * duration.
 */
#include "scene/scene_world.h"

#include <cmath>

#include "platform/render/camera.h"
#include "scene/boat.h"
#include "scene/busket.h"
#include "scene/effect_spawner.h"
#include "scene/fish.h"
#include "scene/fish_spawn_system.h"
#include "scene/fish_template_factory.h"

namespace ruvi::test {

namespace {

struct MarkedSound {
    const char* name;
    float seconds;
};
// The lengths are spaced so that their ranges stay apart even when pitch shortens them: about
// 0.067 to 0.1, 0.2 to 0.3, 0.6 to 0.9 and 1.8 to 2.7 seconds. A new entry needs a range that
// overlaps none of these.
constexpr MarkedSound MARKED[] = {{"fish_tap", 0.1f}, {"fish_catch_start", 0.3f}, {"fish_catch_finish", 0.9f}, {"pull", 2.7f}};

// An unlisted name gives 0, which matches only sounds of practically no length, so it normally
// counts as never played.
float MarkedSeconds(const std::string& name) {
    for (const MarkedSound& m : MARKED) {
        if (name == m.name) return m.seconds;
    }
    return 0;
}

// Pitch 1 to 1.5 shortens a sound to between its length and two thirds of it.
bool IsMarked(float played, float seconds) { return played <= seconds + 1e-3f && played >= seconds / 1.5f - 1e-3f; }

RecordingAudioOutput& SharedAudio() {
    static RecordingAudioOutput audio;
    return audio;
}

SoundService& SharedSound() {
    static SoundService sound(SharedAudio());
    // The initialiser of a static local runs once, so the tones are registered on the first call
    // only.
    static const bool marked = [] {
        for (const MarkedSound& m : MARKED) {
            PcmBuffer tone;
            tone.samples.assign(static_cast<std::size_t>(m.seconds * PcmBuffer::SAMPLE_RATE), 100);
            sound.Register(m.name, std::move(tone));
        }
        return true;
    }();
    (void)marked;
    return sound;
}

}  // namespace

// Statics left by an earlier world are cleared before the new scene exists. Without build, only
// the fish templates are registered, which is enough for PlaceFish but leaves the handles in built
// unset.
SceneWorld::SceneWorld(const std::function<void(GlobalConfig&)>& edit, bool build)
    : rules(edit),
      state(rules.state),
      config(*rules.config),
      random(rules.random),
      audio(SharedAudio()),
      sound(SharedSound()),
      playedBefore_(SharedAudio().PlayedSounds().size()) {
    Boat::ResetStatics();
    Busket::ResetStatics();
    EffectSpawner::ResetStatics();
    scene = std::make_unique<Scene>();
    contacts.Attach(*scene);
    ui.Attach(*scene);
    scene->SetService<SoundService>(&sound);
    if (build) {
        built = BuildFishingScene(*scene, state, config, assets, random);
    } else {
        RegisterFishTemplates(*scene, config, assets.fishSet);
    }
}

SceneWorld::~SceneWorld() {
    // Destroyed explicitly so that the scene goes while every member it may use is still alive;
    // the static is cleared after that.
    scene.reset();
    Boat::ResetStatics();
}

// A world without a main camera uses world x and y directly as the screen position.
Vec2 SceneWorld::ToScreen(Vec3 world) const {
    const Camera* camera = Camera::Main(*scene);
    return camera != nullptr ? camera->WorldToScreenPoint(world) : world.Xy();
}

void SceneWorld::Press(Vec3 world) { pending_.push_back({Pending::Kind::Press, ToScreen(world)}); }
void SceneWorld::MoveTo(Vec3 world) { pending_.push_back({Pending::Kind::Move, ToScreen(world)}); }
// Lifts where the last delivered event was. That position changes only in Frame, so a move still
// in the queue does not count, which is why Click passes its own position.
void SceneWorld::Release() { pending_.push_back({Pending::Kind::Release, pointer_}); }
void SceneWorld::Click(Vec3 world) {
    Press(world);
    pending_.push_back({Pending::Kind::Release, ToScreen(world)});
}

// The order matters: events belong to the frame that BeginFrame opens, and the UI handles the
// pointer before the scene's objects are stepped.
void SceneWorld::Frame(float dt) {
    Input& input = scene->GetInput();
    input.BeginFrame();
    for (const Pending& p : pending_) {
        pointer_ = p.at;
        switch (p.kind) {
            case Pending::Kind::Press: input.Press(p.at); break;
            case Pending::Kind::Move: input.Move(p.at); break;
            case Pending::Kind::Release: input.Release(p.at); break;
        }
    }
    pending_.clear();
    ui.ProcessPointer();
    scene->Step(dt);
}

void SceneWorld::Run(float seconds) {
    // Rounds to whole frames: 0.52 s at 1/64 s is 33.28, so 33 frames. Less than half a frame runs
    // none.
    const int frames = static_cast<int>(std::lround(seconds / FRAME));
    for (int i = 0; i < frames; ++i) Frame();
}

Fish& SceneWorld::PlaceFish(int index, Vec3 at, Vec3 velocity) {
    // Indices run through the ordinary fish and then on into the bosses: with 5 ordinary kinds,
    // index 5 is the first boss.
    const int ordinary = static_cast<int>(config.fishes.size());
    const FishTemplate& kind = index < ordinary ? config.fishes[static_cast<std::size_t>(index)]
                                                : config.bossFishes[static_cast<std::size_t>(index - ordinary)];
    Fish* fish = assets.fishPool.Spawn(*scene, kind);
    fish->GetTransform().SetPosition(at);
    fish->hasSwimDirection = true;
    fish->swimDirection = velocity;
    return *fish;
}

void SceneWorld::StopSpawners() {
    // The handle is empty in a world made without build.
    if (built.leftSpawner) built.leftSpawner->SetEnabled(false);
    if (built.rightSpawner) built.rightSpawner->SetEnabled(false);
}

int SceneWorld::SoundsNamed(const std::string& name) const {
    const float seconds = MarkedSeconds(name);
    const auto& all = audio.PlayedSounds();
    int n = 0;
    for (std::size_t i = playedBefore_; i < all.size(); ++i) {
        if (IsMarked(all[i].seconds, seconds)) ++n;
    }
    return n;
}

float SceneWorld::LastVolume(const std::string& name) const {
    const float seconds = MarkedSeconds(name);
    const auto& all = audio.PlayedSounds();
    // Stays -1 if the sound was not played in this world; otherwise the latest match wins.
    float volume = -1;
    for (std::size_t i = playedBefore_; i < all.size(); ++i) {
        if (IsMarked(all[i].seconds, seconds)) volume = all[i].volume;
    }
    return volume;
}

}  // namespace ruvi::test
