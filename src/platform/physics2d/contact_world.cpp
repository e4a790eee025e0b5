#include "platform/physics2d/contact_world.h"

#include <algorithm>

#include "platform/core/scene.h"
#include "platform/physics2d/collider2d.h"

namespace ruvi {

namespace {

bool SameTree(const GameObject& a, const GameObject& b) {
    for (const GameObject* o = &a; o; o = o->Parent()) {
        if (o == &b) return true;
    }
    for (const GameObject* o = &b; o; o = o->Parent()) {
        if (o == &a) return true;
    }
    return false;
}

}  // namespace

void ContactWorld::Attach(Scene& scene) {
    scene.SetService<ContactWorld>(this);
    scene.AddPhysicsStep([this] { Step(); });
}

void ContactWorld::Add(Collider2D& collider) {
    if (collider.id_ == 0) collider.id_ = nextId_++;
    if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) colliders_.push_back(&collider);
    // A collider switched on starts where it is: no sweep from where it was switched off.
    lastCentres_.erase(collider.id_);
}

void ContactWorld::Remove(Collider2D& collider) {
    std::erase(colliders_, &collider);
    lastCentres_.erase(collider.id_);
}

ColliderShape ContactWorld::ShapeFor(Collider2D& collider) {
    auto* circle = dynamic_cast<CircleCollider2D*>(&collider);
    if (!circle || !circle->continuous) return collider.WorldShape();
    const Vec2 now = circle->WorldCentre();
    auto it = lastCentres_.find(collider.id_);
    const Vec2 before = it == lastCentres_.end() ? now : it->second;
    lastCentres_[collider.id_] = now;
    return ColliderShape::Capsule(before, now, circle->WorldRadius());
}

void ContactWorld::Step() {
    std::vector<Entry> entries;
    entries.reserve(colliders_.size());
    for (Collider2D* c : colliders_) {
        if (c->GetGameObject().IsDestroyed()) continue;
        Entry e{c, ShapeFor(*c), {}, {}};
        e.shape.Bounds(e.min, e.max);
        entries.push_back(e);
    }
    // Sort and sweep along x: only boxes whose x ranges meet are tested.
    std::sort(entries.begin(), entries.end(), [](const Entry& p, const Entry& q) { return p.min.x < q.min.x; });
    std::vector<std::pair<std::uint64_t, std::uint64_t>> now;
    std::vector<std::pair<Handle<Collider2D>, Handle<Collider2D>>> begun;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& p = entries[i];
        for (std::size_t j = i + 1; j < entries.size() && entries[j].min.x <= p.max.x; ++j) {
            const Entry& q = entries[j];
            if (q.min.y > p.max.y || q.max.y < p.min.y) continue;
            if (SameTree(p.collider->GetGameObject(), q.collider->GetGameObject())) continue;
            if (!Overlap(p.shape, q.shape)) continue;
            const std::uint64_t idP = p.collider->Id();
            const std::uint64_t idQ = q.collider->Id();
            const std::pair<std::uint64_t, std::uint64_t> key{std::min(idP, idQ), std::max(idP, idQ)};
            now.push_back(key);
            if (!std::binary_search(touching_.begin(), touching_.end(), key)) {
                // Report in id order (the order the colliders were first switched on).
                if (p.collider->Id() < q.collider->Id()) begun.emplace_back(p.collider, q.collider);
                else begun.emplace_back(q.collider, p.collider);
            }
        }
    }
    std::sort(now.begin(), now.end());
    touching_ = std::move(now);
    std::sort(begun.begin(), begun.end(), [](const auto& x, const auto& y) {
        return std::make_pair(x.first->Id(), x.second->Id()) < std::make_pair(y.first->Id(), y.second->Id());
    });
    auto deliver = [](Collider2D& to, Collider2D& other) {
        GameObject& object = to.GetGameObject();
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
        if (a && b) deliver(*b, *a);
    }
}

std::vector<Collider2D*> ContactWorld::SweepCircle(Vec2 from, Vec2 to, float radius, const Collider2D* ignore) const {
    const ColliderShape path = ColliderShape::Capsule(from, to, radius);
    std::vector<std::pair<float, Collider2D*>> hits;
    const Vec2 dir = to - from;
    const float len2 = dir.Dot(dir);
    for (Collider2D* c : colliders_) {
        if (c == ignore || c->GetGameObject().IsDestroyed()) continue;
        const ColliderShape shape = c->WorldShape();
        if (!Overlap(path, shape)) continue;
        const float along = len2 > 0 ? (shape.a - from).Dot(dir) / len2 : 0.0f;
        hits.emplace_back(along, c);
    }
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
    return out;
}

}  // namespace ruvi
