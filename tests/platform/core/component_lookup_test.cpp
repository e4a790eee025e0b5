/*
 * Pins down how a game object finds its components: by exact type, by base class or by an
 * interface beside Component. Results come in the order of adding, and the first match wins.
 * Searches are repeated around each add because an object may keep earlier answers, and those must
 * not hide a component added later.
 */
#include <gtest/gtest.h>

#include "platform/core/scene.h"

namespace ruvi {
namespace {

struct Shape : Component {};
struct Circle : Shape {};
struct Square : Shape {};
// An interface beside Component, reached by a cross cast.
struct Tappable {
    virtual ~Tappable() = default;
};
struct Button : Component, Tappable {};

TEST(ComponentLookup, FindsByExactTypeBaseClassAndInterfaceInOrder) {
    Scene scene;
    GameObject& o = scene.CreateObject("o");
    EXPECT_EQ(o.GetComponent<Shape>(), nullptr) << "nothing yet";
    Circle& circle = o.AddComponent<Circle>();
    EXPECT_EQ(o.GetComponent<Shape>(), &circle) << "a search made before the add is not kept";
    Square& square = o.AddComponent<Square>();
    Button& button = o.AddComponent<Button>();

    EXPECT_EQ(o.GetComponent<Shape>(), &circle);
    EXPECT_EQ(o.GetComponent<Square>(), &square);
    // The Tappable part of a Button may lie at another address than its Component part, so the
    // lookup must return the adjusted pointer.
    EXPECT_EQ(o.GetComponent<Tappable>(), static_cast<Tappable*>(&button));
    EXPECT_EQ(o.GetComponents<Shape>(), (std::vector<Shape*>{&circle, &square}));
    EXPECT_EQ(o.GetComponents<Square>(), (std::vector<Square*>{&square}));
    EXPECT_TRUE(o.GetComponents<Tappable>().size() == 1);

    std::vector<Shape*> visited;
    o.ForEachComponent<Shape>([&](Shape& s) { visited.push_back(&s); });
    EXPECT_EQ(visited, (std::vector<Shape*>{&circle, &square}));
    visited.clear();
    // The type asked for does the filtering, not the callback's parameter: the square would fit
    // Shape& but is not visited.
    o.ForEachComponent<Circle>([&](Shape& s) { visited.push_back(&s); });
    EXPECT_EQ(visited, (std::vector<Shape*>{&circle}));

    // The same answers a second time (from what the first search kept), and after another add.
    EXPECT_EQ(o.GetComponent<Square>(), &square);
    Square& second = o.AddComponent<Square>();
    EXPECT_EQ(o.GetComponent<Square>(), &square);
    EXPECT_EQ(o.GetComponents<Square>(), (std::vector<Square*>{&square, &second}));
    EXPECT_EQ(square.GetComponent<Button>(), &button) << "a component finds its neighbours too";
}

// Awake runs inside AddComponent, so the Circle is added while the outer add is still under way.
// The search that finds nothing comes first, to show that a kept miss is dropped at once.
TEST(ComponentLookup, AComponentAddedInAwakeIsFoundRightAfter) {
    struct Adds : Component {
        Circle* made = nullptr;
        bool foundAtOnce = false;
        void Awake() override {
            EXPECT_EQ(GetComponent<Circle>(), nullptr);
            made = &GetGameObject().AddComponent<Circle>();
            foundAtOnce = GetComponent<Circle>() == made;
        }
    };
    Scene scene;
    GameObject& o = scene.CreateObject("o");
    Adds& adds = o.AddComponent<Adds>();
    EXPECT_TRUE(adds.foundAtOnce);
    // The object has no children: the search starts with the object itself.
    EXPECT_EQ(o.GetComponentInChildren<Shape>(), adds.made);
}

}  // namespace
}  // namespace ruvi
