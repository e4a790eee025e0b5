#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <vector>

#include "platform/physics2d/collider_shape.h"

namespace ruvi {

class Collider2D;
class Scene;

// The trigger contacts of one scene: keeps the enabled colliders, finds overlaps once per frame
// (the scene's physics step) and sends contact-begin for pairs that were not touching in the
// previous pass. Must outlive the scene it is attached to.
//
// Each collider sits on a layer (Collider2D::layer); pairs of layers that never meet (say fish
// and fish) are not even looked at. Within the layers that do, a sort and sweep along x tests
// only colliders whose x ranges meet; a layer of a few colliders (the catcher) meets a crowded
// one (the fish) by a plain walk over the crowd, with no sort at all. A pass costs about the
// number of colliders plus the pairs that really are near each other, so it grows about linearly
// with the crowd. Adding and removing a collider take constant time.
class ContactWorld {
public:
    static constexpr int LAYER_COUNT = 32;

    ContactWorld() { meets_.fill(~0u); }

    // Becomes the scene's ContactWorld service and its physics step.
    void Attach(Scene& scene);

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    // One contact pass; the scene calls it in its physics step.
    void Step();

    // Whether colliders on layers `a` and `b` (0 to LAYER_COUNT - 1) meet; every pair does until
    // told otherwise. A pair that stops meeting sends no more contacts, and starts afresh if it
    // meets again.
    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;

    // Enabled colliders touched by a circle of `radius` moved from `from` to `to`, nearest to
    // `from` first; `ignore` (e.g. the mover's own collider) is left out. Every layer counts.
    std::vector<Collider2D*> SweepCircle(Vec2 from, Vec2 to, float radius, const Collider2D* ignore = nullptr) const;
    // Enabled colliders that contain the world point.
    std::vector<Collider2D*> OverlapPoint(Vec2 point) const;
    std::size_t ColliderCount() const { return colliders_.size(); }
    std::size_t TouchingPairCount() const { return touching_.size(); }

private:
    struct Entry {
        Collider2D* collider;
        ColliderShape shape;
        Vec2 min, max;
    };
    // Two collider ids, the lower first.
    struct Pair {
        std::uint64_t low, high;
        friend bool operator==(const Pair&, const Pair&) = default;
    };
    struct PairHash {
        std::size_t operator()(const Pair& p) const {
            return std::hash<std::uint64_t>{}(p.low * 0x9E3779B97F4A7C15ull ^ p.high);
        }
    };

    ColliderShape ShapeFor(Collider2D& collider);
    // The layer's entries sorted by their left edges (sorted once per pass, when first needed).
    const std::vector<Entry>& Sorted(int layer);
    void SweepWithin(const std::vector<Entry>& entries);
    void SweepBetween(const std::vector<Entry>& a, const std::vector<Entry>& b);
    void WalkBetween(const std::vector<Entry>& few, const std::vector<Entry>& many);
    void Test(const Entry& p, const Entry& q);
    // Sorted in the order the colliders were switched on, the order of the answers of queries.
    static void SortByEnabling(std::vector<Collider2D*>& colliders);

    std::vector<Collider2D*> colliders_;  // each knows its place here, for constant-time removal
    std::array<std::uint32_t, LAYER_COUNT> meets_;
    // Pairs touching after the last pass, and those found by the running one.
    std::unordered_set<Pair, PairHash> touching_;
    std::unordered_set<Pair, PairHash> found_;
    struct Begun {
        Pair ids;
        Collider2D* low;
        Collider2D* high;
    };
    std::vector<Begun> begun_;
    // Kept between passes so a pass allocates nothing once they have grown.
    std::array<std::vector<Entry>, LAYER_COUNT> byLayer_;
    std::uint32_t sortedLayers_ = 0;
    std::vector<const Entry*> openA_, openB_;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextEnabling_ = 1;
};

}  // namespace ruvi
