#include "platform/ui/layout_rebuilder.h"

#include "platform/core/scene.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace ruvi {

namespace {

void Pass(GameObject& object, ITextMeasurer& measurer) {
    if (!object.ActiveInHierarchy()) return;
    if (auto* rect = object.GetComponent<RectTransform>()) rect->Sync();
    for (GameObject* child : object.Children()) Pass(*child, measurer);
    if (auto* fitter = object.GetComponent<ContentSizeFitter>()) fitter->Fit(measurer);
    for (auto* group : object.GetComponents<LayoutGroup>()) {
        if (group->IsActiveAndEnabled()) group->Arrange();
    }
}

}  // namespace

void LayoutRebuilder::ForceRebuild(GameObject& root, ITextMeasurer& measurer) {
    // Twice: a container that resized moves the anchors its children hang on.
    Pass(root, measurer);
    Pass(root, measurer);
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
