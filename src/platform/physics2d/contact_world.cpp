/*
 * Runs the trigger contact pass and the shape queries of one scene. Step builds an entry for each
 * live collider, groups the entries by layer and gives each pair of layers that may meet to one of
 * three searches. They all end in Test, which records touching pairs and notes those that the last
 * pass did not have. Events go out only after the searches are done and the pair sets are swapped,
 * so handlers can change the collider list without disturbing a loop over it. The queries read the
 * live list and current transforms, not the entries of the last pass.
 */
#include "platform/physics2d/contact_world.h"

#include <algorithm>
#include <cassert>

#include "platform/core/handle.h"
#include "platform/core/scene.h"
#include "platform/physics2d/collider2d.h"

namespace ruvi {

namespace {

// Climbs from both sides because either object may be the ancestor. Two siblings under one parent
// are not caught here, so they do report each other.
bool SameTree(const GameObject& a, const GameObject& b) {
    for (const GameObject* o = &a; o; o = o->Parent()) {
        if (o == &b) return true;
    }
    for (const GameObject* o = &b; o; o = o->Parent()) {
        if (o == &a) return true;
    }
    return false;
}

// Up to this many colliders on one layer meet another layer by a walk over it instead of a sweep.
constexpr std::size_t FEW = 8;

// Clamping keeps the array index and the bit shifts in range whatever the field holds: -1 counts
// as layer 0, 40 as layer 31.
int LayerOf(const Collider2D& collider) { return std::clamp(collider.layer, 0, ContactWorld::LAYER_COUNT - 1); }

}  // namespace

void ContactWorld::Attach(Scene& scene) {
    scene.SetService<ContactWorld>(this);
    scene.AddPhysicsStep([this] { Step(); });
}

void ContactWorld::Add(Collider2D& collider) {
    // The id is given once and survives switching off, so a pair that is switched off and on again
    // between two passes while touching is still known and sends no second contact.
    if (collider.id_ == 0) collider.id_ = nextId_++;
    // A nonzero enabling_ means the collider is already listed; adding it twice keeps its slot and
    // its rank.
    if (collider.enabling_ == 0) {
        collider.slot_ = colliders_.size();
        colliders_.push_back(&collider);
        collider.enabling_ = nextEnabling_++;
    }
    // A collider switched on starts where it is: no sweep from where it was switched off.
    collider.hasLastCentre_ = false;
}

void ContactWorld::Remove(Collider2D& collider) {
    collider.hasLastCentre_ = false;
    if (collider.enabling_ == 0) return;
    assert(colliders_[collider.slot_] == &collider);
    // The last collider fills the gap, which makes removal constant-time but upsets the list
    // order; that is why queries sort by enabling_. If the collider is itself the last, these
    // lines write it onto itself before the pop.
    Collider2D* last = colliders_.back();
    colliders_[collider.slot_] = last;
    last->slot_ = collider.slot_;
    colliders_.pop_back();
    collider.enabling_ = 0;
}

void ContactWorld::SetLayersCollide(int a, int b, bool collide) {
    assert(a >= 0 && a < LAYER_COUNT && b >= 0 && b < LAYER_COUNT);
    const auto bitA = 1u << a;
    const auto bitB = 1u << b;
    // Both rows are changed so the table stays symmetric; Step asks only for the lower layer
    // first. With a equal to b both names refer to the same row, which does no harm.
    auto& rowA = meets_[static_cast<std::size_t>(a)];
    auto& rowB = meets_[static_cast<std::size_t>(b)];
    rowA = collide ? rowA | bitB : rowA & ~bitB;
    rowB = collide ? rowB | bitA : rowB & ~bitA;
}

bool ContactWorld::LayersCollide(int a, int b) const {
    assert(a >= 0 && a < LAYER_COUNT && b >= 0 && b < LAYER_COUNT);
    return (meets_[static_cast<std::size_t>(a)] >> b) & 1u;
}

// Call this once per collider and pass: for a continuous circle, each call moves the start of the
// next path to the present centre, so a second call would see no movement.
ColliderShape ContactWorld::ShapeFor(Collider2D& collider) {
    const CircleCollider2D* circle = collider.ContinuousCircle();
    if (!circle) return collider.WorldShape();
    const Vec2 now = circle->WorldCentre();
    const Vec2 before = collider.hasLastCentre_ ? collider.lastCentre_ : now;
    collider.lastCentre_ = now;
    collider.hasLastCentre_ = true;
    return ColliderShape::Capsule(before, now, circle->WorldRadius());
}

void ContactWorld::Test(const Entry& p, const Entry& q) {
    // The callers have already made sure that the x ranges meet, so only y is left to check before
    // the costlier tests.
    if (q.min.y > p.max.y || q.max.y < p.min.y) return;
    if (SameTree(p.collider->GetGameObject(), q.collider->GetGameObject())) return;
    if (!Overlap(p.shape, q.shape)) return;
    const std::uint64_t idP = p.collider->Id();
    const std::uint64_t idQ = q.collider->Id();
    const bool pFirst = idP < idQ;
    const Pair pair{pFirst ? idP : idQ, pFirst ? idQ : idP};
    // touching_ still holds the previous pass here, so a pair missing from it has just begun to
    // touch.
    if (found_.insert(pair).second && !touching_.contains(pair)) {
        begun_.push_back({pair, pFirst ? p.collider : q.collider, pFirst ? q.collider : p.collider});
    }
}

const std::vector<ContactWorld::Entry>& ContactWorld::Sorted(int layer) {
    auto& entries = byLayer_[static_cast<std::size_t>(layer)];
    if (!((sortedLayers_ >> layer) & 1u)) {
        // Sorts the layer's own vector in place. Open entries in SweepBetween are pointers into
        // it, so it must not be sorted or grown during a sweep.
        std::ranges::sort(entries, [](const Entry& p, const Entry& q) { return p.min.x < q.min.x; });
        sortedLayers_ |= 1u << layer;
    }
    return entries;
}

void ContactWorld::SweepWithin(const std::vector<Entry>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& p = entries[i];
        // Entries are in order of their left edges, so the first one that starts beyond p's right
        // edge ends the search: all later ones start at least as far right.
        for (std::size_t j = i + 1; j < entries.size() && entries[j].min.x <= p.max.x; ++j) Test(p, entries[j]);
    }
}

void ContactWorld::WalkBetween(const std::vector<Entry>& few, const std::vector<Entry>& many) {
    for (const Entry& q : many) {
        for (const Entry& p : few) {
            // These lists may be unsorted, so both sides of the x range are checked here.
            if (q.min.x <= p.max.x && q.max.x >= p.min.x) Test(p, q);
        }
    }
}

void ContactWorld::SweepBetween(const std::vector<Entry>& a, const std::vector<Entry>& b) {
    // Both sorted by their left edges: walk them together, each entry meeting the still open
    // entries of the other list, never those of its own.
    openA_.clear();
    openB_.clear();
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        // Takes the entry that starts further left, from list a on a tie, or from whichever list
        // is not used up.
        const bool fromA = j == b.size() || (i < a.size() && a[i].min.x <= b[j].min.x);
        const Entry& e = fromA ? a[i++] : b[j++];
        auto& others = fromA ? openB_ : openA_;
        // Later entries start no further left than e, so one that ended before e can meet none of
        // them. Those that remain started earlier and reach e, so their x ranges meet.
        std::erase_if(others, [&e](const Entry* o) { return o->max.x < e.min.x; });
        // Nothing of the other list is open or still to come: no pair is left.
        if (others.empty() && (fromA ? j == b.size() : i == a.size())) break;
        for (const Entry* o : others) Test(e, *o);
        (fromA ? openA_ : openB_).push_back(&e);
    }
}

void ContactWorld::Step() {
    for (auto& entries : byLayer_) entries.clear();
    std::uint32_t used = 0;
    sortedLayers_ = 0;
    for (Collider2D* c : colliders_) {
        if (c->GetGameObject().IsDestroyed()) continue;
        const int layer = LayerOf(*c);
        // Shapes are taken even for layers that meet no other, so a continuous circle's last
        // centre keeps up and a later layer change does not produce a long stale path.
        Entry e{c, ShapeFor(*c), {}, {}};
        e.shape.Bounds(e.min, e.max);
        byLayer_[static_cast<std::size_t>(layer)].push_back(e);
        used |= 1u << layer;
    }
    found_.clear();
    begun_.clear();
    for (int la = 0; la < LAYER_COUNT; ++la) {
        if (!((used >> la) & 1u)) continue;
        // Starting at la visits each pair of layers once, including a layer with itself.
        for (int lb = la; lb < LAYER_COUNT; ++lb) {
            if (!((used >> lb) & 1u) || !LayersCollide(la, lb)) continue;
            const auto& a = byLayer_[static_cast<std::size_t>(la)];
            const auto& b = byLayer_[static_cast<std::size_t>(lb)];
            if (la == lb) {
                SweepWithin(Sorted(la));
            } else if (std::min(a.size(), b.size()) <= FEW) {
                WalkBetween(a.size() <= b.size() ? a : b, a.size() <= b.size() ? b : a);
            } else {
                SweepBetween(Sorted(la), Sorted(lb));
            }
        }
    }
    // Pairs that have parted are not in the new set and can begin again later. Swapping before any
    // handler runs lets TouchingPairCount report this pass inside one.
    touching_.swap(found_);
    // Report in id order (the order the colliders were first switched on).
    std::ranges::sort(begun_, [](const Begun& x, const Begun& y) {
        return x.ids.low != y.ids.low ? x.ids.low < y.ids.low : x.ids.high < y.ids.high;
    });
    // Handles: a handler may destroy what a later contact of this pass names.
    std::vector<std::pair<Handle<Collider2D>, Handle<Collider2D>>> begun;
    begun.reserve(begun_.size());
    for (const Begun& b : begun_) begun.emplace_back(b.low, b.high);
    auto deliver = [](Collider2D& to, Collider2D& other) {
        GameObject& object = to.GetGameObject();
        // Index and size are read afresh on each turn because a handler may add components to this
        // object.
        for (std::size_t k = 0; k < object.Components().size(); ++k) {
            Component& c = *object.Components()[k];
            // A handler may switch colliders off or destroy objects; check before each call.
            if (!to.IsActiveAndEnabled() || !other.IsActiveAndEnabled()) return;
            if (c.IsActiveAndEnabled()) c.OnTriggerEnter2D(other);
        }
    };
    for (auto& [a, b] : begun) {
        if (!a || !b) continue;
        deliver(*a, *b);
        // The handlers of the first call may have destroyed either collider, so both handles are
        // checked again.
        if (a && b) deliver(*b, *a);
    }
}

void ContactWorld::SortByEnabling(std::vector<Collider2D*>& colliders) {
    std::ranges::sort(colliders, [](const Collider2D* x, const Collider2D* y) { return x->enabling_ < y->enabling_; });
}

std::vector<Collider2D*> ContactWorld::SweepCircle(Vec2 from, Vec2 to, float radius, const Collider2D* ignore) const {
    const ColliderShape path = ColliderShape::Capsule(from, to, radius);
    std::vector<Collider2D*> touched;
    for (Collider2D* c : colliders_) {
        if (c == ignore || c->GetGameObject().IsDestroyed()) continue;
        // Uses WorldShape rather than ShapeFor, so a query tests where a collider is now and
        // leaves the path of a continuous circle untouched.
        if (Overlap(path, c->WorldShape())) touched.push_back(c);
    }
    SortByEnabling(touched);
    const Vec2 dir = to - from;
    const float len2 = dir.Dot(dir);
    std::vector<std::pair<float, Collider2D*>> hits;
    // Ranks by how far along the path the collider's centre projects: on a path from (0,0) to
    // (10,0), a centre at x = 5 gets 0.5, and one behind the start is negative. A path without
    // length gives 0 to all, and the stable sort then keeps the switch-on order.
    for (Collider2D* c : touched) hits.emplace_back(len2 > 0 ? (c->WorldShape().a - from).Dot(dir) / len2 : 0.0f, c);
    std::stable_sort(hits.begin(), hits.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<Collider2D*> out;
    for (auto& [along, c] : hits) out.push_back(c);
    return out;
}

std::vector<Collider2D*> ContactWorld::OverlapPoint(Vec2 point) const {
    std::vector<Collider2D*> out;
    for (Collider2D* c : colliders_) {
        if (!c->GetGameObject().IsDestroyed() && c->WorldShape().Contains(point)) out.push_back(c);
    }
    SortByEnabling(out);
    return out;
}

}  // namespace ruvi
