/*
 * Runs the layout over a subtree by recursion, fitting text and arranging groups from the leaves
 * up. The public entry points differ in where the measurer comes from and whether the components
 * that ran are reported. They all end in two runs of Pass over the same root.
 */
#include "platform/ui/layout_rebuilder.h"

#include "platform/core/scene.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace ruvi {

namespace {

// A null list means nothing is recorded for that kind, which is how the silent passes run.
struct Ran {
    std::vector<Handle<LayoutGroup>>* groups = nullptr;
    std::vector<Handle<ContentSizeFitter>>* fitters = nullptr;
};

void Pass(GameObject& object, ITextMeasurer& measurer, const Ran& ran) {
    // An inactive object ends the walk here, so its whole subtree is left as it was.
    if (!object.ActiveInHierarchy()) return;
    if (auto* rect = object.GetComponent<RectTransform>()) rect->Sync();
    for (GameObject* child : object.Children()) Pass(*child, measurer, ran);
    if (auto* fitter = object.GetComponent<ContentSizeFitter>()) {
        fitter->Fit(measurer);
        if (ran.fitters) ran.fitters->emplace_back(fitter);
    }
    object.ForEachComponent<LayoutGroup>([&](LayoutGroup& group) {
        if (!group.IsActiveAndEnabled()) return;
        group.Arrange();
        if (ran.groups) ran.groups->emplace_back(&group);
    });
}

}  // namespace

void LayoutRebuilder::ForceRebuild(GameObject& root, ITextMeasurer& measurer) {
    // Twice: a container that resized moves the anchors its children hang on.
    Pass(root, measurer, {});
    Pass(root, measurer, {});
}

void LayoutRebuilder::ForceRebuild(GameObject& root, ITextMeasurer& measurer, std::vector<Handle<LayoutGroup>>& groups,
                                   std::vector<Handle<ContentSizeFitter>>& fitters) {
    Pass(root, measurer, {});
    // Recording in the second pass alone keeps a component from being listed twice. The lists are
    // appended to, not cleared.
    Pass(root, measurer, {&groups, &fitters});
}

void LayoutRebuilder::ForceRebuild(GameObject& root) {
    if (auto* measurer = root.GetScene().FindService<ITextMeasurer>()) {
        ForceRebuild(root, *measurer);
        return;
    }
    FixedTextMeasurer fixed;
    ForceRebuild(root, fixed);
}

}  // namespace ruvi
