/*
 * Records the object's path as time-stamped world points and draws them as a band whose width and
 * alpha follow each point's age. Update adds at the back and drops expired points from the front,
 * so the deque stays ordered by time. Draw uses the stored points alone, so the ribbon ends at the
 * last one recorded.
 */
#include "platform/render/trail_renderer.h"

#include <algorithm>

#include "platform/core/scene.h"
#include "platform/render/camera.h"

namespace ruvi {

// Points from before a disable would otherwise be joined to the new position by a streak.
void TrailRenderer::OnEnable() { points_.clear(); }

void TrailRenderer::Update(float) {
    const double now = GetScene().Time().time;
    const Vec2 head = GetTransform().Position().Xy();
    if (emitting && !autodestruct && (points_.empty() || Distance(points_.back().position, head) >= minVertexDistance)) {
        points_.push_back({head, now});
    }
    while (!points_.empty() && now - points_.front().time > time) points_.pop_front();
    if (autodestruct && points_.empty() && !destroying_) {
        // The flag makes the request for destruction happen once, even if Update runs again.
        destroying_ = true;
        GetScene().Destroy(GetGameObject());
    }
}

void TrailRenderer::Draw(const WorldDrawContext& context) {
    if (points_.size() < 2) return;
    const double now = GetScene().Time().time;
    const float ppu = context.camera.PixelsPerUnit();
    std::vector<Vec2> screen;
    std::vector<float> age;
    for (const auto& p : points_) {
        screen.push_back(context.camera.WorldToScreenPoint({p.position, 0}));
        age.push_back(time > 0 ? std::clamp(static_cast<float>((now - p.time) / time), 0.0f, 1.0f) : 1.0f);
    }
    DrawTriangles tris;
    auto edge = [&](std::size_t i, Vec2& left, Vec2& right, Color& c) {
        // The direction runs from the previous neighbour to the next, so adjoining segments share
        // the same edge and meet without a gap; an end point stands in for its missing neighbour.
        const Vec2 a = screen[i == 0 ? 0 : i - 1];
        const Vec2 b = screen[i + 1 < screen.size() ? i + 1 : i];
        Vec2 dir = b - a;
        const float len = dir.Length();
        dir = len > 0 ? dir * (1.0f / len) : Vec2{1, 0};
        const Vec2 normal{-dir.y, dir.x};
        // At age 0.5, widths 0.2 and 0 give 0.1 units, half of it on each side.
        const float width = Lerp(startWidth, endWidth, age[i]) * ppu / 2;
        left = screen[i] + normal * width;
        right = screen[i] - normal * width;
        c = color.WithAlpha(color.a * (1.0f - age[i]));
    };
    for (std::size_t i = 0; i + 1 < screen.size(); ++i) {
        Vec2 l0, r0, l1, r1;
        Color c0, c1;
        edge(i, l0, r0, c0);
        edge(i + 1, l1, r1, c1);
        tris.vertices.insert(tris.vertices.end(), {{l0, c0}, {r0, c0}, {l1, c1}, {r0, c0}, {r1, c1}, {l1, c1}});
    }
    context.list.Add(std::move(tris));
}

}  // namespace ruvi
