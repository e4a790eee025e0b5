/*
 * Tests the scene graph: how local values combine into world values along the parent chain, and
 * how objects are ordered, found, built from templates, destroyed and tracked by handles. Each
 * test owns a fresh Scene, so nothing carries over between them. Most transform steps build on the
 * state left by the lines before, so moving or removing one changes the numbers expected after it.
 * Tests about destruction need a Step after Destroy, because that is when the object goes.
 */
#include <gtest/gtest.h>

#include "platform/core/scene.h"

namespace ruvi {
namespace {

// Compares each component with a small tolerance, because rotation by sine and cosine leaves
// rounding errors in floats.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, WorldFollowsTheParentChainWithRotationScaleAndMirroring) {
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    parent.GetTransform().SetPosition({10, 0, -3});
    parent.GetTransform().SetLocalRotation(90);
    parent.GetTransform().SetLocalScale({2, 2, 1});
    GameObject& child = scene.CreateObject("child", &parent);
    child.GetTransform().SetLocalPosition({1, 0, -1});
    // Scale first, then rotation, then the parent's position: (1, 0, -1) doubles to (2, 0, -1),
    // turns by 90 degrees to (0, 2, -1), and adding (10, 0, -3) gives (10, 2, -4).
    ExpectNear(child.GetTransform().Position(), {10, 2, -4});

    parent.GetTransform().SetLocalRotation(0);
    parent.GetTransform().SetLocalScale({-1, 1, 1});
    ExpectNear(child.GetTransform().Position(), {9, 0, -4});
    child.GetTransform().SetPosition({7, 5, 0});
    // Setting a world position works back through the mirrored parent: (7, 5, 0) less (10, 0, -3)
    // is (-3, 5, 3), and dividing x by -1 gives 3.
    ExpectNear(child.GetTransform().LocalPosition(), {3, 5, 3});
    // The world origin seen from the child: (0, 0, 0) less (7, 5, 0) is (-7, -5, 0), and the
    // inherited mirroring turns x to 7.
    ExpectNear(child.GetTransform().InverseTransformPoint({0, 0, 0}), {7, -5, 0});
    EXPECT_EQ(child.GetTransform().LossyScale().x, -1.0f);
}

// World values are kept between reads: each change above an object must still reach it.
TEST(Transform, KeptWorldValuesFollowEveryChangeAboveAndAMoveToAnotherParent) {
    Scene scene;
    GameObject& top = scene.CreateObject("top");
    GameObject& middle = scene.CreateObject("middle", &top);
    GameObject& leaf = scene.CreateObject("leaf", &middle);
    leaf.GetTransform().SetLocalPosition({1, 0, -1});
    Transform& t = leaf.GetTransform();
    ExpectNear(t.Position(), {1, 0, -1});
    // Taken after a read, so the world values are already worked out and the next call has nothing
    // to refresh.
    const auto version = t.WorldVersion();
    EXPECT_EQ(t.WorldVersion(), version);  // nothing moved: the same values

    top.GetTransform().SetLocalPosition({0, 2, -2});
    ExpectNear(t.Position(), {1, 2, -3});
    EXPECT_NE(t.WorldVersion(), version);
    middle.GetTransform().SetLocalRotation(90);
    // The leaf's offset (1, 0, -1) turns to (0, 1, -1) under middle, and top adds (0, 2, -2).
    ExpectNear(t.Position(), {0, 3, -3});
    EXPECT_NEAR(t.Rotation(), 90, 1e-4f);
    top.GetTransform().SetLocalScale({2, 2, 3});
    // Top scales what lies below it but not its own position: (0, 1, -1) becomes (0, 2, -3), then
    // (0, 2, -2) is added.
    ExpectNear(t.Position(), {0, 4, -5});
    ExpectNear(t.LossyScale(), {2, 2, 3});

    GameObject& other = scene.CreateObject("other");
    other.GetTransform().SetLocalPosition({-5, 0, 0});
    leaf.SetParent(&other, false);
    ExpectNear(t.Position(), {-4, 0, -1});
    // A second move, made after the values were read under the new parent, shows that the leaf now
    // follows this chain and not just the moment of reparenting.
    other.GetTransform().SetLocalPosition({-6, 0, 0});
    ExpectNear(t.Position(), {-5, 0, -1});
    leaf.SetParent(nullptr, false);
    ExpectNear(t.Position(), {1, 0, -1});
}

TEST(Transform, SetParentKeepsTheWorldPlaceOrTheLocalValues) {
    Scene scene;
    GameObject& a = scene.CreateObject("a");
    a.GetTransform().SetPosition({5, 5, 0});
    a.GetTransform().SetLocalScale({2, 2, 1});
    a.GetTransform().SetLocalRotation(30);
    GameObject& b = scene.CreateObject("b");
    b.GetTransform().SetPosition({6, 5, 0});
    // Without the second argument the world place is kept, so the local values must be recomputed.
    // The offset (1, 0, 0) turned back by 30 degrees and halved is about (0.433, -0.25, 0), with
    // local scale 0.5 and rotation -30.
    b.SetParent(&a);
    ExpectNear(b.GetTransform().Position(), {6, 5, 0});
    ExpectNear(b.GetTransform().LossyScale(), {1, 1, 1});
    EXPECT_NEAR(b.GetTransform().Rotation(), 0.0f, 1e-4f);
    b.SetParent(nullptr);
    ExpectNear(b.GetTransform().Position(), {6, 5, 0});

    GameObject& c = scene.CreateObject("c");
    c.GetTransform().SetLocalPosition({1, 0, 0});
    // With false the local values stay and the object moves in the world instead, here to about
    // (6.73, 6, 0).
    c.SetParent(&a, false);
    ExpectNear(c.GetTransform().LocalPosition(), {1, 0, 0});
}

TEST(Transform, SiblingOrderAndPaths) {
    Scene scene;
    GameObject& root = scene.CreateObject("Canvas");
    GameObject& x = scene.CreateObject("x", &root);
    GameObject& y = scene.CreateObject("y", &root);
    scene.CreateObject("title", &y);
    x.SetAsLastSibling();
    EXPECT_EQ(root.Children(), (std::vector<GameObject*>{&y, &x}));
    x.SetAsFirstSibling();
    EXPECT_EQ(x.SiblingIndex(), 0);
    // Scene paths start with the root object's name, while Find on an object starts at its
    // children.
    EXPECT_EQ(scene.Find("Canvas/y/title"), y.Find("title"));
    EXPECT_EQ(scene.Find("Canvas/nothing"), nullptr);
}

struct Marker : Component {
    int value = 0;
};
struct OtherMarker : Component {};

TEST(Templates, InstantiateBuildsRegisteredCopiesAndFindsComponentsUpTheTree) {
    Scene scene;
    int awakeValue = -1;
    struct Probe : Component {
        int* seen = nullptr;
        // Reads its sibling and writes through the pointer without checks, so both must be in
        // place before Awake runs.
        void Awake() override { *seen = GetComponent<Marker>()->value; }
    };
    // The fields are assigned after AddComponent has returned, so Awake has to wait until the
    // whole template function is done. If it ran inside AddComponent, seen would still be null.
    scene.RegisterTemplate("fish", [&](GameObject& root) {
        root.AddComponent<Marker>().value = 7;
        root.AddComponent<Probe>().seen = &awakeValue;
        scene.CreateObject("fin", &root).AddComponent<OtherMarker>();
    });
    GameObject* fish = scene.Instantiate("fish");
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->Name(), "fish");
    EXPECT_EQ(awakeValue, 7) << "fields set by the template are there in Awake";
    GameObject* fin = fish->Find("fin");
    EXPECT_EQ(fin->GetComponentInParent<Marker>(), fish->GetComponent<Marker>());
    EXPECT_EQ(fish->GetComponentInChildren<OtherMarker>(), fin->GetComponent<OtherMarker>());
    // Marker and Probe on the root and OtherMarker on the fin: the root's own components count,
    // and the transform is not among them.
    EXPECT_EQ(fish->GetComponentsInChildren<Component>().size(), 3u);
    EXPECT_EQ(scene.Instantiate("no such thing"), nullptr);
    EXPECT_TRUE(scene.HasTemplate("fish"));
}

TEST(Handles, NoticeFreedObjectsEvenWhenMemoryIsReused) {
    Scene scene;
    GameObject& a = scene.CreateObject("a");
    Handle<Marker> marker(&a.AddComponent<Marker>());
    Handle<GameObject> handle(&a);
    scene.Destroy(a);
    scene.Step(0.1f);
    // New objects of the same types are likely to land in the freed memory. A handle that compared
    // bare addresses could then take one of them for the old object.
    for (int i = 0; i < 20; ++i) scene.CreateObject("new").AddComponent<Marker>();
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(marker.Get(), nullptr);
}

TEST(Services, SetFindAndRequire) {
    Scene scene;
    EXPECT_EQ(scene.FindService<Marker>(), nullptr);
    GameObject& o = scene.CreateObject("o");
    Marker& m = o.AddComponent<Marker>();
    scene.SetService<Marker>(&m);
    EXPECT_EQ(&scene.GetService<Marker>(), &m);
}

TEST(EndOfFrame, HooksRunAfterDestroysAndPhysicsInOrder) {
    Scene scene;
    std::vector<std::string> order;
    GameObject& o = scene.CreateObject("o");
    struct Dying : Component {
        std::vector<std::string>* order = nullptr;
        void OnDestroy() override { order->push_back("destroy"); }
    };
    o.AddComponent<Dying>().order = &order;
    // Destroyed before the physics step and the hook are even added, yet logged between them: the
    // order comes from the phases of Step, not from the order of these calls.
    scene.Destroy(o);
    scene.AddPhysicsStep([&] { order.push_back("physics"); });
    scene.AddEndOfFrameHook([&] { order.push_back("flush prefs"); });
    scene.Step(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"physics", "destroy", "flush prefs"}));
}

}  // namespace
}  // namespace ruvi
