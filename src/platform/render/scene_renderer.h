#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/render/draw_list.h"

namespace ruvi {

class GameObject;
class IRenderTarget;
class Renderer;
class Scene;

// Turns the world part of the scene (everything outside canvases) into draw commands through the
// main camera, in sorting order. Draws nothing without a main camera.
//
// It keeps the last frame's order and starts the next sort from it: the order of the world
// rarely changes between frames, so a frame costs about what it draws, not a full sort of it.
class SceneRenderer {
public:
    void BuildWorld(Scene& scene, IRenderTarget* target, DrawList& list);

private:
    // (sorting order, -z so that farther comes first, scene order) per sorting level.
    using Level = std::tuple<int, float, int>;
    // A renderer and its sort key: the levels of the sorting groups around it, then its own, kept
    // side by side in one list of levels so that collecting allocates nothing per renderer.
    struct Item {
        std::uint32_t keyStart;
        std::uint32_t keyLength;
        Renderer* renderer;
    };

    void Collect(GameObject& object);
    bool Before(const Item& a, const Item& b) const;
    // items_ into drawing order, starting from lastOrder_.
    void Sort();

    // Kept between frames so that a frame allocates nothing once they have grown.
    std::vector<Level> prefix_;
    std::vector<Level> keys_;
    std::vector<Item> items_;
    std::vector<Item> newcomers_;
    std::vector<Item> merged_;
    std::vector<std::uint32_t> slots_;
    int sequence_ = 0;
    // The renderers as the last frame drew them; only compared, never followed (some are gone).
    std::vector<const Renderer*> lastOrder_;
};

}  // namespace ruvi
