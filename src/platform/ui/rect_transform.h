#pragma once

#include "platform/core/component.h"
#include "platform/core/vec.h"

namespace ruvi {

// A rectangle in canvas units (y up) laid out against its parent's rectangle:
// - anchorMin/anchorMax: fractions of the parent rectangle the corners hang on (equal = a point);
// - pivot: the point of this rectangle (fractions) that sits at the anchored position, and the
//   centre of its rotation and scale;
// - anchoredPosition: the pivot's offset from the anchor point;
// - sizeDelta: the size, less what the anchors stretch (with equal anchors, simply the size).
// The object's Transform holds the pivot's place in the parent's space; the anchored position
// stays put when the parent is resized, so moving the Transform directly (Transform::SetPosition)
// and tweening the anchored position both work.
// Every setter of the size, anchors or pivot tells the UI system that the layout must run again
// (its layout pass is skipped while nothing changed); so does switching the object on or off.
class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 both) { SetAnchors(both, both); }
    void SetPivot(Vec2 pivot);
    void SetSizeDelta(Vec2 size);
    // Sets sizeDelta so that the actual size is `size` with the current anchors.
    void SetSize(Vec2 size);
    // Stretches over the whole parent (anchors 0..1, no margins).
    void Stretch();

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    // The actual size in canvas units.
    Vec2 Size() const;
    // The rectangle in the object's local space (the pivot at the origin): min corner and size.
    Vec2 LocalMin() const { return LocalMin(Size()); }
    // The same for a known Size() (each Size() walks up the parents).
    Vec2 LocalMin(Vec2 size) const { return {-pivot_.x * size.x, -pivot_.y * size.y}; }
    // Keeps the Transform in step with a parent that changed size; the layout pass calls it.
    void Sync() const;
    // The parent's RectTransform, or nullptr at a canvas root.
    RectTransform* ParentRect() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 AnchorReference() const;
    void LayoutChanged() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    mutable Vec2 cachedReference_;
    mutable bool referenceKnown_ = false;
    mutable const GameObject* cachedParent_ = nullptr;
};

}  // namespace ruvi
