/*
 * Assembles the fishing scene from code: separate builders make the camera, fish systems, deck,
 * effects and catcher, and BuildFishingScene calls them in turn and returns handles to what they
 * made. The builders pass the same player state, random source, fish pool and live set into the
 * components by pointer, so these work on shared data. Strings tie the pieces together too:
 * templates, animation triggers and the children that clips move are found by name.
 */
#include "scene/fishing_scene.h"

#include <cassert>
#include <cmath>
#include <numbers>

#include "platform/core/scene.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/contact_world.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/sorting_group.h"
#include "platform/render/trail_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "scene/boat.h"
#include "scene/boat_template_factory.h"
#include "scene/busket.h"
#include "scene/chest_template_factory.h"
#include "scene/effect_spawner.h"
#include "scene/effect_template_factory.h"
#include "scene/fish_busket_system.h"
#include "scene/fish_catch_system.h"
#include "scene/fish_direction_system.h"
#include "scene/fish_spawn_system.h"
#include "scene/fish_template_factory.h"
#include "scene/fisher.h"
#include "scene/fitted_sprite.h"
#include "state/player_state.h"

namespace ruvi {

namespace {

constexpr const char* TRAIL_TEMPLATE = "catcher_trail";
constexpr float CATCHER_RADIUS = 0.35f;

// Boat deck props, relative to the water line.
constexpr Vec3 BASKET_AT{-1.1f, 0.45f, -0.2f};
// Only widths are set for the deck props, because FittedSprite derives the height from the art's
// proportions.
constexpr float BASKET_WIDTH = 0.9f;
constexpr Vec3 FISHERMAN_AT{0.7f, 0.3f, -0.1f};
constexpr float FISHERMAN_WIDTH = 1.3f;
// The rod tip in the fisherman's 200 x 220 art, from its top left corner.
constexpr Vec2 ROD_TIP_PIXELS{196, 6};
constexpr Vec2 FISHERMAN_PIXELS{200, 220};
// The line hangs this far below the water line, and a pull hauls it up by this much.
constexpr float HOOK_DEPTH = 0.6f;
constexpr float PULL_HEIGHT = 1.9f;
// The pull holds the hook up through the middle three fifths of the clip: the chest rides it and
// is taken at the top, then the empty line goes back down.
constexpr float PULL_TIME = 5;
// The middle three fifths of 5 s run from 1 s to 4 s, so the chest has to be off the hook by 4 s,
// before the line goes down.
static_assert(PULL_TIME * 0.8f >= FisherClock::ON_HOOK_TIME);
// How far the fisherman leans back while he hauls, and how the hook swings what hangs on it
// (degrees, seconds).
constexpr float PULL_LEAN = 6;
constexpr float SWING_DEGREES = 7;
constexpr float SWING_PERIOD = 1.3f;
constexpr float LINE_WIDTH = 0.035f;
constexpr Color LINE_COLOR = Color::Rgb(0x1E, 0x2D, 0x3D, 230);
// A small weight marks the end of the line in the water.
constexpr float SINKER_SIZE = 0.1f;

// The haul of the hook, with the fisherman leaning back and the catch swinging while it is up.
AnimationClip FishermanPull() {
    AnimationClip pull = AnimationClip::Pull("pull", PULL_HEIGHT, PULL_TIME, "Hook");
    // A pull of height 1 gives the bare up-and-down curve, which then scales both the lean and the
    // swing so that they begin and end at rest.
    const auto up = AnimationClip::Pull("up", 1, PULL_TIME).tracks.front().curve;  // 0 at rest, 1 held up
    // The track names must match the children that BuildDeck makes under the fisherman.
    pull.tracks.push_back({"Art", AnimationClip::Property::Rotation, [up](float t) { return PULL_LEAN * up(t); }});
    pull.tracks.push_back({"Hook", AnimationClip::Property::Rotation, [up](float t) {
                               // At 1.625 s, one and a quarter periods in, the sine is 1 and the
                               // hook is held up, so the angle is the full 7 degrees.
                               return SWING_DEGREES * up(t) * std::sin(2 * std::numbers::pi_v<float> * t / SWING_PERIOD);
                           }});
    return pull;
}

// Creates an object, adds one T and runs the setup on both inside the creation callback. Wiring
// belongs there because Awake of the spawner and of the fisherman asserts that their pointers are
// set. The scene owns the component; the returned reference is only borrowed.
template <class T>
T& AddTo(Scene& scene, const char* name, const std::function<void(GameObject&, T&)>& setup, GameObject* parent = nullptr) {
    // Filled by the callback, which has to run before CreateObject returns for the dereference
    // below to hold.
    T* made = nullptr;
    scene.CreateObject(name, parent, [&](GameObject& object) {
        made = &object.AddComponent<T>();
        if (setup) setup(object, *made);
    });
    return *made;
}

void BuildCamera(Scene& scene, FishingScene& out) {
    out.camera = &AddTo<Camera>(scene, "MainCamera", [](GameObject& object, Camera& camera) {
        object.GetTransform().SetLocalPosition({0, FishingLayout::CAMERA_Y, -10});
        // Half the view's height in world units, so the camera sees this far above and below
        // CAMERA_Y.
        camera.orthographicSize = FishingLayout::CAMERA_SIZE;
        camera.background = Color::Rgb(0x17, 0x69, 0xAA);
    });
}

// Both spawners draw on one pool, and the steering and basket passes receive the one live set, so
// a fish is handled alike whichever side it came from. The basket pass gets the pool as well as
// the set.
void BuildSystems(Scene& scene, PlayerState& state, GlobalConfig& config, FishingAssets& assets, IRandomSource& random,
                  FishingScene& out) {
    auto spawner = [&](const char* name, float x) {
        return &AddTo<FishSpawnSystem>(scene, name, [&, x](GameObject& object, FishSpawnSystem& s) {
            object.GetTransform().SetLocalPosition({x, 0, 0});
            s.playerState = &state;
            s.globalConfig = &config;
            s.fishPool = &assets.fishPool;
            s.random = &random;
        });
    };
    // The sign of x does double duty: the spawner at negative x mirrors its fish, the one at
    // positive x does not.
    out.leftSpawner = spawner("SpawnerLeft", -FishingLayout::SpawnerX());
    out.rightSpawner = spawner("SpawnerRight", FishingLayout::SpawnerX());
    scene.CreateObject("FishSystems", nullptr, [&](GameObject& object) {
        auto& steering = object.AddComponent<FishDirectionSystem>();
        steering.globalConfig = &config;
        steering.playerState = &state;
        steering.fishSet = &assets.fishSet;
        steering.random = &random;
        auto& basket = object.AddComponent<FishBusketSystem>();
        basket.playerState = &state;
        basket.globalConfig = &config;
        basket.fishSet = &assets.fishSet;
        basket.fishPool = &assets.fishPool;
        basket.random = &random;
        out.steering = &steering;
        out.basketPass = &basket;
    });
}

void BuildCatcher(Scene& scene, PlayerState& state, IRandomSource& random, FishingScene& out) {
    // The catcher below is given this same name, so both uses must stay on the one constant.
    scene.RegisterTemplate(TRAIL_TEMPLATE, [](GameObject& root) {
        auto& trail = root.AddComponent<TrailRenderer>();
        trail.time = 0.25f;
        trail.startWidth = 0.28f;
        trail.color = Color::Rgb(0xE8, 0xF8, 0xFF, 150);
        trail.sortingOrder = 2;
    });
    // Made before the catcher, which is handed a link to this one emitter.
    auto& puff = AddTo<ParticleEmitter>(scene, "FishBlow", [](GameObject&, ParticleEmitter& p) {
        p.art = "puff";
        p.lifeMin = 0.35f;
        p.lifeMax = 0.45f;
        // With no speed, a puff grows where it appears.
        p.speedMin = 0;
        p.speedMax = 0;
        p.sizeMin = 1.1f;
        p.sizeMax = 1.3f;
        p.growth = 1.2f;
        p.sortingOrder = 3;
    });
    out.catcher = &AddTo<FishCatchSystem>(scene, "Catcher", [&](GameObject& object, FishCatchSystem& catcher) {
        auto& collider = object.AddComponent<CircleCollider2D>();
        collider.radius = CATCHER_RADIUS;
        // Continuous because a finger can cross a whole fish between two frames.
        collider.continuous = true;
        auto& bubbles = object.AddComponent<ParticleEmitter>();
        bubbles.art = "bubble";
        bubbles.lifeMin = 0.4f;
        bubbles.lifeMax = 0.9f;
        bubbles.speedMin = 0.2f;
        bubbles.speedMax = 0.9f;
        bubbles.sizeMin = 0.1f;
        bubbles.sizeMax = 0.26f;
        bubbles.directionDegrees = 90;
        bubbles.spreadDegrees = 140;
        bubbles.gravity = 1.2f;
        bubbles.sortingOrder = 2;
        catcher.playerState = &state;
        catcher.random = &random;
        catcher.trailTemplate = TRAIL_TEMPLATE;
        catcher.fishBlow = &puff;
    });
}

// Registers the boat and chest templates, then stands the basket and the fisherman on the water
// line. The line is read once here, so a later change to config.waterLine does not move them.
void BuildDeck(Scene& scene, PlayerState& state, GlobalConfig& config, IRandomSource& random, FishingScene& out) {
    RegisterBoatTemplates(scene, state, random);
    RegisterChestTemplates(scene, config);
    // The boat the scene starts with; its first frame puts the saved level's boat in its place.
    Boat::isStarted = false;
    // Needs the boat templates registered above; a config without boats starts the scene without
    // one.
    if (!config.boats.empty()) scene.Instantiate(BoatTemplateName(0));

    const float water = config.waterLine;
    out.busket = &AddTo<Busket>(scene, "Busket", [&](GameObject& object, Busket&) {
        object.GetTransform().SetLocalPosition(Vec3{0, water, 0} + BASKET_AT);
        object.AddComponent<SortingGroup>();
        auto& animator = object.AddComponent<Animator>();
        animator.AddState(AnimationClip::Idle("idle"));
        // The clip squashes the child named "Art", created below, so that name must stay the same
        // in both places.
        animator.AddState(AnimationClip::Squash("catch", 0.15f, 0.35f, "Art"));
        animator.AddTriggerTransition("catch", "catch");
        scene.CreateObject("Art", &object, [](GameObject& art) {
            auto& sprite = art.AddComponent<FittedSprite>();
            sprite.art = "basket";
            sprite.width = BASKET_WIDTH;
            sprite.pivot = {0.5f, 0.0f};
        });
    });

    // The same rule FittedSprite uses: 1.3 * 220 / 200 gives 1.43. It matches the drawn height
    // only while the art keeps the proportions of FISHERMAN_PIXELS.
    const float height = FISHERMAN_WIDTH * FISHERMAN_PIXELS.y / FISHERMAN_PIXELS.x;
    // Pixels count down from the top left, while the sprite's origin is its bottom centre, so x is
    // shifted by half a width and y is flipped. The tip at 196, 6 lands at about 0.624, 1.391.
    const Vec2 rodTip{FISHERMAN_WIDTH * (ROD_TIP_PIXELS.x / FISHERMAN_PIXELS.x - 0.5f),
                      height * (1 - ROD_TIP_PIXELS.y / FISHERMAN_PIXELS.y)};
    out.fisher = &AddTo<Fisher>(scene, "Fisherman", [&](GameObject& object, Fisher& fisher) {
        object.GetTransform().SetLocalPosition(Vec3{0, water, 0} + FISHERMAN_AT);
        fisher.playerState = &state;
        fisher.random = &random;
        auto& animator = object.AddComponent<Animator>();
        animator.AddState(AnimationClip::Idle("idle"));
        animator.AddState(FishermanPull());
        animator.AddTriggerTransition("catch", "pull");
        // Made before the art, because the line on the rod tip needs the hook as its end.
        GameObject& hook = scene.CreateObject("Hook", &object, [](GameObject& end) {
            auto& sinker = end.AddComponent<ShapeRenderer>();
            sinker.size = {SINKER_SIZE, SINKER_SIZE};
            sinker.color = LINE_COLOR;
        });
        // Relative to the fisherman, who stands 0.3 above the water: -0.3 - 0.6 puts the hook at
        // -0.9, which is 0.6 below the water line.
        hook.GetTransform().SetLocalPosition({rodTip.x, -FISHERMAN_AT.y - HOOK_DEPTH, 0});
        fisher.hook = &hook;
        scene.CreateObject("Art", &object, [&](GameObject& art) {
            auto& sprite = art.AddComponent<FittedSprite>();
            sprite.art = "fisherman";
            sprite.width = FISHERMAN_WIDTH;
            // Bottom centre, the origin that rodTip is measured from; another pivot would part the
            // line from the rod.
            sprite.pivot = {0.5f, 0.0f};
            // On the art, so that the line leaves the rod tip however he leans.
            scene.CreateObject("RodTip", &art, [&](GameObject& tip) {
                tip.GetTransform().SetLocalPosition({rodTip.x, rodTip.y, 0});
                auto& line = tip.AddComponent<LineRenderer>();
                line.end = &hook;
                line.width = LINE_WIDTH;
                line.color = LINE_COLOR;
            });
        });
    });
}

void BuildEffects(Scene& scene, IRandomSource& random, FishingScene& out) {
    RegisterEffectTemplates(scene);
    GameObject* layer = nullptr;
    out.effects = &AddTo<EffectSpawner>(scene, "Effects", [&](GameObject& object, EffectSpawner& effects) {
        object.AddComponent<Canvas>().sortingOrder = FishingLayout::EFFECTS_CANVAS_ORDER;
        // Assigned inside the callback, so that the spawner and the returned handle share this one
        // layer.
        layer = &scene.CreateObject("EffectRoot", &object, [](GameObject& root) {
            root.AddComponent<RectTransform>().Stretch();
        });
        effects.root = layer;
        // Template names rather than objects: RegisterEffectTemplates above has to have registered
        // them before an effect is made.
        effects.moneyPrefab = MONEY_EFFECT_TEMPLATE;
        effects.pearlPrefab = PEARL_EFFECT_TEMPLATE;
        effects.critDamagePrefabs = CritEffectTemplates();
        effects.random = &random;
    });
    out.effectRoot = layer;
}

}  // namespace

static_assert(FishingLayout::ViewHalfWidth() ==
                  FishingLayout::CAMERA_SIZE * ScreenGeometry::REFERENCE_WIDTH / ScreenGeometry::REFERENCE_HEIGHT,
              "the fishing band's view keeps the canvas's proportions");

FishingScene BuildFishingScene(Scene& scene, PlayerState& playerState, GlobalConfig& globalConfig,
                               FishingAssets& assets, IRandomSource& random) {
    assert(scene.FindService<ContactWorld>() && "attach the ContactWorld before building the fishing scene");
    // Switches off only the pairs of fish with fish; the catcher is on another layer, so its
    // contacts with fish are not affected.
    scene.GetService<ContactWorld>().SetLayersCollide(FishingLayout::FISH_LAYER, FishingLayout::FISH_LAYER, false);
    FishingScene out;
    BuildCamera(scene, out);
    // Done before the spawners exist, so that the first spawn already finds its template.
    RegisterFishTemplates(scene, globalConfig, assets.fishSet);
    BuildSystems(scene, playerState, globalConfig, assets, random, out);
    BuildDeck(scene, playerState, globalConfig, random, out);
    BuildEffects(scene, random, out);
    BuildCatcher(scene, playerState, random, out);
    return out;
}

}  // namespace ruvi
