/*
 * Checks which collider overlaps the contact world reports, to whom and in what order. The fixture
 * attaches a world to a scene; tests place circles and boxes, and each scene step compares the
 * colliders and sends begin messages to the components of both objects. A logging component keeps
 * the names it was told, so a test reads the exact sequence afterwards. Changes of position or
 * layer rules show up as contacts only after a step, while point and sweep queries can be asked
 * directly between steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/contact_world.h"

namespace ruvi {
namespace {

// Counts the contacts its object receives, by the other object's name.
class ContactLog : public Component {
public:
    std::vector<std::string> seen;
    // Optional; runs after the name is stored, so a contact stays in the log even when the
    // reaction switches the other collider off.
    std::function<void(Collider2D&)> react;

protected:
    void OnTriggerEnter2D(Collider2D& other) override {
        seen.push_back(other.GetGameObject().Name());
        if (react) react(other);
    }
};

struct Contacts : ::testing::Test {
    ContactWorld world;  // outlives the scene
    Scene scene;
    Contacts() { world.Attach(scene); }

    GameObject& Circle(const char* name, Vec3 at, float radius, GameObject* parent = nullptr) {
        GameObject& o = scene.CreateObject(name, parent);
        o.GetTransform().SetPosition(at);
        o.AddComponent<CircleCollider2D>().radius = radius;
        return o;
    }
};

TEST_F(Contacts, BeginIsSentOnceToBothSidesPerNewOverlap) {
    GameObject& catcher = Circle("catcher", {0, 0}, 0.5f);
    // The centres are 0.8 apart and the radii add up to 1.0, so the circles overlap from the first
    // step. Three steps must still give one message per side.
    GameObject& fish = Circle("fish", {0.8f, 0}, 0.5f);
    auto& catcherLog = catcher.AddComponent<ContactLog>();
    auto& fishLog = fish.AddComponent<ContactLog>();
    for (int i = 0; i < 3; ++i) scene.Step(0.1f);
    EXPECT_EQ(catcherLog.seen, (std::vector<std::string>{"fish"}));
    EXPECT_EQ(fishLog.seen, (std::vector<std::string>{"catcher"}));

    fish.GetTransform().SetPosition({3, 0, 0});
    // The step while apart is what ends the contact. Moving away and back between two steps would
    // look like one unbroken overlap.
    scene.Step(0.1f);
    fish.GetTransform().SetPosition({0.5f, 0, 0});
    scene.Step(0.1f);
    EXPECT_EQ(catcherLog.seen.size(), 2u) << "parting and touching again is a new contact";

    catcher.GetComponent<CircleCollider2D>()->SetEnabled(false);
    scene.Step(0.1f);
    catcher.GetComponent<CircleCollider2D>()->SetEnabled(true);
    scene.Step(0.1f);
    EXPECT_EQ(catcherLog.seen.size(), 3u) << "switching a collider on over a fish touches it again";
    EXPECT_EQ(world.TouchingPairCount(), 1u);
}

TEST_F(Contacts, BoxesTurnWithTheirObjectAndChildCollidersReportTheirOwnObject) {
    GameObject& catcher = Circle("catcher", {0, 0}, 0.2f);
    auto& log = catcher.AddComponent<ContactLog>();
    GameObject& fish = scene.CreateObject("fish");
    fish.GetTransform().SetPosition({1.0f, 1.0f, 0});
    GameObject& tail = scene.CreateObject("tail", &fish);
    auto& box = tail.AddComponent<BoxCollider2D>();
    // Unturned, the box spans y from 0.9 to 1.1, out of reach of a circle of radius 0.2 at the
    // origin. Turned by 45 degrees, its half length of 1.5 exceeds the 1.41 from its centre to the
    // origin.
    box.size = {3.0f, 0.2f};
    scene.Step(0.1f);
    EXPECT_TRUE(log.seen.empty());
    fish.GetTransform().SetLocalRotation(45);  // the long box now runs through the origin
    scene.Step(0.1f);
    // The message names the child that holds the collider, not the parent whose rotation moved it.
    EXPECT_EQ(log.seen, (std::vector<std::string>{"tail"}));
    EXPECT_EQ(log.seen.empty() ? nullptr : &fish, tail.Parent());
}

TEST_F(Contacts, CollidersOfOneObjectTreeDoNotTouchEachOther) {
    GameObject& fish = Circle("fish", {0, 0}, 1.0f);
    Circle("fin", {0.2f, 0}, 1.0f, &fish);
    auto& log = fish.AddComponent<ContactLog>();
    scene.Step(0.1f);
    EXPECT_TRUE(log.seen.empty());
}

TEST_F(Contacts, ContinuousCircleCatchesWhatAFastSwipePassesThrough) {
    GameObject& catcher = Circle("catcher", {-5, 0}, 0.2f);
    catcher.GetComponent<CircleCollider2D>()->continuous = true;
    auto& log = catcher.AddComponent<ContactLog>();
    Circle("fish", {0, 0}, 0.3f);
    GameObject& far = Circle("far fish", {0, 3}, 0.3f);
    // This step sees the catcher at -5, which gives the next one a path to sweep. At neither end
    // is it within 0.2 + 0.3 = 0.5 of the fish.
    scene.Step(1.0f / 60);
    catcher.GetTransform().SetPosition({5, 0, 0});  // one frame: straight through the fish
    scene.Step(1.0f / 60);
    EXPECT_EQ(log.seen, (std::vector<std::string>{"fish"}));
    (void)far;

    auto hits = world.SweepCircle({0, 5}, {0, -5}, 0.1f);
    // The sweep runs down x = 0 and meets y = 3 before y = 0. The catcher, now at x = 5, is far
    // off the path.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0]->GetGameObject().Name(), "far fish") << "nearest to the start first";
    EXPECT_EQ(world.OverlapPoint({0.1f, 0.1f}).size(), 1u);
}

TEST_F(Contacts, AHandlerThatSwitchesTheOtherColliderOffStopsFurtherHitsOnIt) {
    GameObject& catcher = Circle("catcher", {0, 0}, 0.5f);
    auto& first = catcher.AddComponent<ContactLog>();
    auto& second = catcher.AddComponent<ContactLog>();
    // The catcher's side is told first, and its components in the order they were added. Once this
    // one switches the fish off, neither the second log nor the fish itself hears of the contact.
    first.react = [](Collider2D& other) { other.SetEnabled(false); };
    GameObject& fish = Circle("fish", {0.1f, 0}, 0.5f);
    auto& fishLog = fish.AddComponent<ContactLog>();
    scene.Step(0.1f);
    EXPECT_EQ(first.seen.size(), 1u);
    EXPECT_TRUE(second.seen.empty());
    EXPECT_TRUE(fishLog.seen.empty());
    scene.Destroy(fish);
    // The destroyed fish is counted out after a step, leaving the catcher's collider alone.
    scene.Step(0.1f);
    EXPECT_EQ(world.ColliderCount(), 1u);
}

TEST_F(Contacts, LayersKeptApartNeverTouchAndEveryOtherPairStillDoes) {
    constexpr int FISH = 3;
    world.SetLayersCollide(FISH, FISH, false);
    EXPECT_FALSE(world.LayersCollide(FISH, FISH));
    // Only the fish-fish pair was switched off, so layer 3 still meets layer 0, where the rock
    // stays because its layer is never set.
    EXPECT_TRUE(world.LayersCollide(FISH, 0));
    EXPECT_TRUE(world.LayersCollide(0, 0));
    // A crowd of fish on one spot, a rock on the fish layer's default partner, and a catcher that
    // sweeps through all of them in one frame.
    std::vector<ContactLog*> fishLogs;
    for (int i = 0; i < 5; ++i) {
        GameObject& fish = Circle("fish", {0.1f * static_cast<float>(i), 0}, 0.5f);
        fish.GetComponent<CircleCollider2D>()->layer = FISH;
        fishLogs.push_back(&fish.AddComponent<ContactLog>());
    }
    auto& rockLog = Circle("rock", {0.2f, 0.3f}, 0.5f).AddComponent<ContactLog>();
    GameObject& catcher = Circle("catcher", {-5, 0}, 0.2f);
    catcher.GetComponent<CircleCollider2D>()->continuous = true;
    catcher.GetComponent<CircleCollider2D>()->layer = 7;
    auto& catcherLog = catcher.AddComponent<ContactLog>();
    scene.Step(0.1f);
    for (ContactLog* log : fishLogs) EXPECT_EQ(log->seen, (std::vector<std::string>{"rock"}));
    // Each fish lies within 0.36 of the rock, well under the reach of 1.0, so the rock hears five
    // times. The fish overlap one another as well, yet log nothing but the rock.
    EXPECT_EQ(rockLog.seen.size(), 5u);
    EXPECT_TRUE(catcherLog.seen.empty());

    catcher.GetTransform().SetPosition({5, 0, 0});
    scene.Step(0.1f);
    // Contact order differs from SweepCircle's nearest-first order. Along the path the rock would
    // be reached fourth, at x = -0.43, between the fish reached at -0.5 and -0.4, but it was
    // created after them and so comes last.
    EXPECT_EQ(catcherLog.seen, (std::vector<std::string>{"fish", "fish", "fish", "fish", "fish", "rock"}))
        << "in the order the colliders were first switched on";

    // Keeping two layers apart ends their contacts; letting them meet again starts them afresh.
    world.SetLayersCollide(0, FISH, false);
    // A step must run while the layers are apart, or the old contact would never end and no second
    // "rock" would follow. The rule is symmetric: it is switched off as (0, FISH) and on again as
    // (FISH, 0).
    scene.Step(0.1f);
    world.SetLayersCollide(FISH, 0, true);
    scene.Step(0.1f);
    // The catcher appears once, from its sweep, because its layer 7 is not touched by the change
    // and it has since moved away.
    for (ContactLog* log : fishLogs) EXPECT_EQ(log->seen, (std::vector<std::string>{"rock", "catcher", "rock"}));
}

TEST_F(Contacts, RemovingAnyColliderKeepsTheOthersAndTheOrderOfAnswers) {
    std::vector<GameObject*> fish;
    for (int i = 0; i < 6; ++i) fish.push_back(&Circle("fish", {0, 0}, 1.0f));
    for (int i = 0; i < 6; ++i) fish[static_cast<std::size_t>(i)]->SetName("fish" + std::to_string(i));
    auto names = [&] {
        std::vector<std::string> out;
        for (Collider2D* c : world.OverlapPoint({0, 0})) out.push_back(c->GetGameObject().Name());
        return out;
    };
    // Disabling a collider and deactivating its object both remove it at once: the query below
    // runs without a step in between.
    fish[1]->GetComponent<CircleCollider2D>()->SetEnabled(false);
    fish[4]->SetActive(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"fish0", "fish2", "fish3", "fish5"}));
    fish[1]->GetComponent<CircleCollider2D>()->SetEnabled(true);
    EXPECT_EQ(names(), (std::vector<std::string>{"fish0", "fish2", "fish3", "fish5", "fish1"}))
        << "a collider switched on again comes last, as it always did";
    scene.Destroy(*fish[0]);
    scene.Step(0.1f);
    // Six circles less the destroyed fish0 and the inactive fish4. The survivors keep their order,
    // with fish1 still last from being switched on again.
    EXPECT_EQ(world.ColliderCount(), 4u);
    EXPECT_EQ(names(), (std::vector<std::string>{"fish2", "fish3", "fish5", "fish1"}));
    EXPECT_EQ(world.SweepCircle({0, 3}, {0, -3}, 0.1f).size(), 4u);
}

}  // namespace
}  // namespace ruvi
