#pragma once

#include <vector>

#include "platform/core/handle.h"

namespace ruvi {

class ContentSizeFitter;
class GameObject;
class ITextMeasurer;
class LayoutGroup;

// The layout pass: children first, so a container sizes itself after its children did. Each
// object's RectTransform follows its parent's size, its ContentSizeFitter fits its text, then its
// layout group arranges its children. The UI system runs it before hit-testing and drawing;
// ForceRebuild runs it at once on one subtree (after changing a text that a layout depends on).
class LayoutRebuilder {
public:
    static void ForceRebuild(GameObject& root, ITextMeasurer& measurer);
    // Same, adding every layout group and size fitter it ran to the lists.
    static void ForceRebuild(GameObject& root, ITextMeasurer& measurer, std::vector<Handle<LayoutGroup>>& groups,
                             std::vector<Handle<ContentSizeFitter>>& fitters);
    // Same, measuring with the scene's text measurer (fixed metrics when there is none).
    static void ForceRebuild(GameObject& root);
};

}  // namespace ruvi
