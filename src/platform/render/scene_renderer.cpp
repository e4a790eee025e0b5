#include "platform/render/scene_renderer.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>

#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sorting_group.h"

namespace ruvi {

namespace {

constexpr std::uint32_t NO_SLOT = std::numeric_limits<std::uint32_t>::max();

// The renderers of a crowd lie all over memory: drawing one, the loop asks for one a few places
// ahead, so that its memory is there when its turn comes.
constexpr std::size_t AHEAD = 8;

}  // namespace

void SceneRenderer::Collect(GameObject& object) {
    // The roots are walked with no parent, and every child under an active one.
    if (!object.ActiveUnderActiveParent() || object.IsDestroyed()) return;
    const std::uint8_t marks = object.Marks();
    if (marks & MARK_CANVAS_SPACE) return;
    std::optional<float> depth;  // worked out at most once per object, and only when needed
    auto farFirst = [&] {
        if (!depth) depth = -object.GetTransform().Depth();
        return *depth;
    };
    const SortingGroup* group = (marks & MARK_SORTING_GROUP) ? object.GetComponent<SortingGroup>() : nullptr;
    if (group && group->IsActiveAndEnabled()) {
        prefix_.emplace_back(group->sortingOrder, farFirst(), sequence_++);
    } else {
        group = nullptr;
    }
    if (marks & MARK_RENDERER) {
        object.ForEachComponent<Renderer>([&](Renderer& r) {
            if (!r.IsActiveAndEnabled()) return;
            const auto start = static_cast<std::uint32_t>(keys_.size());
            keys_.insert(keys_.end(), prefix_.begin(), prefix_.end());
            keys_.emplace_back(r.sortingOrder, farFirst(), sequence_++);
            items_.push_back({start, static_cast<std::uint32_t>(keys_.size()) - start, &r});
        });
    }
    for (GameObject* child : object.Children()) Collect(*child);
    if (group) prefix_.pop_back();
}

bool SceneRenderer::Before(const Item& a, const Item& b) const {
    const auto* ka = keys_.data() + a.keyStart;
    const auto* kb = keys_.data() + b.keyStart;
    return std::lexicographical_compare(ka, ka + a.keyLength, kb, kb + b.keyLength);
}

void SceneRenderer::Sort() {
    // Every key ends in a sequence number of its own, so no two are equal and the order is total:
    // however it is reached, the sorted list is the same.
    auto before = [this](const Item& a, const Item& b) { return Before(a, b); };
    // The renderers drawn last frame go in last frame's order, the others aside.
    slots_.assign(lastOrder_.size(), NO_SLOT);
    newcomers_.clear();
    for (std::uint32_t i = 0; i < items_.size(); ++i) {
        const Renderer* r = items_[i].renderer;
        const std::uint32_t rank = r->drawRank_;
        if (rank < lastOrder_.size() && lastOrder_[rank] == r && slots_[rank] == NO_SLOT) {
            slots_[rank] = i;
        } else {
            newcomers_.push_back(items_[i]);
        }
    }
    merged_.clear();
    for (const std::uint32_t slot : slots_) {
        if (slot != NO_SLOT) merged_.push_back(items_[slot]);
    }
    // An insertion sort costs a step per place moved; when the order changed too much for that to
    // pay, a full sort takes over.
    const std::size_t budget = 4 * merged_.size() + 64;
    std::size_t moves = 0;
    for (std::size_t k = 1; k < merged_.size() && moves <= budget; ++k) {
        const Item x = merged_[k];
        std::size_t j = k;
        for (; j > 0 && before(x, merged_[j - 1]) && moves <= budget; --j, ++moves) merged_[j] = merged_[j - 1];
        merged_[j] = x;
    }
    if (moves > budget) std::sort(merged_.begin(), merged_.end(), before);
    std::sort(newcomers_.begin(), newcomers_.end(), before);
    items_.clear();
    std::merge(merged_.begin(), merged_.end(), newcomers_.begin(), newcomers_.end(), std::back_inserter(items_), before);
}

void SceneRenderer::BuildWorld(Scene& scene, IRenderTarget* target, DrawList& list) {
    const Camera* camera = Camera::Main(scene);
    if (!camera) return;
    prefix_.clear();
    keys_.clear();
    items_.clear();
    sequence_ = 0;
    for (GameObject* root : scene.Roots()) Collect(*root);
    Sort();
    lastOrder_.clear();
    const WorldDrawContext context{*camera, list, target};
    for (std::size_t k = 0; k < items_.size(); ++k) {
        if (k + AHEAD < items_.size()) __builtin_prefetch(items_[k + AHEAD].renderer);
        const Item& item = items_[k];
        item.renderer->drawRank_ = static_cast<std::uint32_t>(lastOrder_.size());
        lastOrder_.push_back(item.renderer);
        item.renderer->Draw(context);
    }
}

}  // namespace ruvi
