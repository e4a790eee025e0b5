#pragma once

#include <deque>

#include "platform/render/renderer.h"

namespace ruvi {

// A fading ribbon behind a moving object: points older than `time` seconds drop off, the width
// narrows from `startWidth` at the head to `endWidth` at the tail. With `autodestruct` the trail
// destroys its own object once every point has faded: detach it from a mover (SetParent(nullptr))
// and set autodestruct, and it fades out where it was left.
class TrailRenderer : public Renderer {
public:
    float time = 0.3f;
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    float minVertexDistance = 0.05f;
    bool autodestruct = false;
    bool emitting = true;

    void Clear() { points_.clear(); }
    std::size_t PointCount() const { return points_.size(); }
    void Draw(const WorldDrawContext& context) override;

protected:
    void OnEnable() override;
    void Update(float dt) override;

private:
    struct Point {
        Vec2 position;
        double time = 0;
    };
    std::deque<Point> points_;
    bool destroying_ = false;
};

}  // namespace ruvi
