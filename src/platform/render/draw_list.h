#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/screen_geometry.h"
#include "platform/core/vec.h"

namespace ruvi {

// What one frame draws, in window pixels, back to front. The scene and the UI fill it; a backend
// executes it. Angles are degrees counter-clockwise as seen on the screen.
struct DrawSprite {
    std::string art;  // name of an SVG under assets/art, without ".svg"
    Vec2 centre;
    Vec2 size;
    float degrees = 0;
    bool flipX = false;
    bool flipY = false;
    Color tint;
    // The part of the picture shown (fill amounts cut it); the destination is already cut.
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};
};

struct DrawCircle {
    Vec2 centre;
    float radius = 0;
    Color color;
};

struct DrawRoundedRect {
    PixelRect rect;
    float radius = 0;
    Color color;
};

struct DrawVertex {
    Vec2 position;
    Color color;
};

// Triangles, three vertices each (trails, turned shapes).
struct DrawTriangles {
    std::vector<DrawVertex> vertices;
};

// One run of text in one style; `topLeft` is the corner of its line box. A run with `degrees`
// is turned about that corner (labels on a wheel).
struct DrawText {
    std::string utf8;
    Vec2 topLeft;
    float pixelSize = 0;
    Color color;
    float degrees = 0;
};

// Everything drawn until the matching PopClip is cut to the rectangle (scroll views).
struct PushClip {
    PixelRect rect;
};
struct PopClip {};

using DrawCommand = std::variant<DrawSprite, DrawCircle, DrawRoundedRect, DrawTriangles, DrawText, PushClip, PopClip>;

class DrawList {
public:
    // Built in place: no temporary command (whose copy GCC 12 misreads as uninitialised).
    template <class Command>
    void Add(Command&& command) {
        commands_.emplace_back(std::forward<Command>(command));
    }
    const std::vector<DrawCommand>& Commands() const { return commands_; }
    void Clear() { commands_.clear(); }
    template <class T>
    std::vector<const T*> All() const {
        std::vector<const T*> out;
        for (const auto& c : commands_) {
            if (const T* t = std::get_if<T>(&c)) out.push_back(t);
        }
        return out;
    }

private:
    std::vector<DrawCommand> commands_;
};

}  // namespace ruvi
