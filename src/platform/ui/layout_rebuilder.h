#pragma once

namespace ruvi {

class GameObject;
class ITextMeasurer;

// The layout pass: children first, so a container sizes itself after its children did. Each
// object's RectTransform follows its parent's size, its ContentSizeFitter fits its text, then its
// layout group arranges its children. The UI system runs it before hit-testing and drawing;
// ForceRebuild runs it at once on one subtree (after changing a text that a layout depends on).
class LayoutRebuilder {
public:
    static void ForceRebuild(GameObject& root, ITextMeasurer& measurer);
    // Same, measuring with the scene's text measurer (fixed metrics when there is none).
    static void ForceRebuild(GameObject& root);
};

}  // namespace ruvi
