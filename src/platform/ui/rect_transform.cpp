/*
 * Places a rectangle relative to anchors in its parent by keeping the Transform's local position
 * at the anchor reference plus the anchored position. The anchored position isn't stored but
 * derived as local position less cachedReference_, so that cache must match the reference the
 * Transform was last placed with. Sync brings the two into line and runs before a position is read
 * or written here.
 */
#include "platform/ui/rect_transform.h"

#include <cmath>

#include "platform/core/scene.h"
#include "platform/ui/ui_system.h"

namespace ruvi {

namespace {

// Below this (canvas units) a new size is the old one: float rounding in SetSize must not keep
// the layout running.
constexpr float SIZE_EPSILON = 1e-4f;

bool Differs(Vec2 a, Vec2 b) {
    return std::fabs(a.x - b.x) > SIZE_EPSILON || std::fabs(a.y - b.y) > SIZE_EPSILON;
}

}  // namespace

void RectTransform::Awake() {
    Sync();
}

void RectTransform::OnEnable() {
    LayoutChanged();
}

void RectTransform::OnDisable() {
    LayoutChanged();
}

void RectTransform::LayoutChanged() const {
    UiSystem::MarkLayoutDirty(GetGameObject());
}

void RectTransform::SetSizeDelta(Vec2 size) {
    // Compared before the assignment; a difference within the epsilon is still stored, only
    // without marking the layout.
    if (Differs(size, sizeDelta_)) LayoutChanged();
    sizeDelta_ = size;
}

RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = GetGameObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

// The anchors' share of the parent plus sizeDelta_, worked out afresh up the chain of parents.
// Anchors 0 and 1 in a parent 200 wide with a delta of -20 give 180; equal anchors leave the delta
// alone.
Vec2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    const Vec2 parentSize = parent ? parent->Size() : Vec2{};
    return {sizeDelta_.x + parentSize.x * (anchorMax_.x - anchorMin_.x),
            sizeDelta_.y + parentSize.y * (anchorMax_.y - anchorMin_.y)};
}

// The pivot picks a point between the two anchors, in the parent's local coordinates. With a
// parent 200 wide whose minimum is -100, anchors 0 and 1 and pivot 0.25 give -50.
Vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return {};
    const Vec2 size = parent->Size();
    const Vec2 min = parent->LocalMin(size);
    const Vec2 at{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                  anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {min.x + size.x * at.x, min.y + size.y * at.y};
}

// Const, yet it may move the Transform: getters call it too, so that they answer for the parent's
// present size.
void RectTransform::Sync() const {
    const Vec2 fresh = AnchorReference();
    Transform& t = GetGameObject().GetTransform();
    const GameObject* parent = GetGameObject().Parent();
    if (referenceKnown_ && parent != cachedParent_) {
        // Re-parented: SetParent already placed the Transform; start over from here.
        cachedParent_ = parent;
        // The local position stays as it is, so the anchored position becomes its distance from
        // the new parent's reference.
        cachedReference_ = fresh;
        return;
    }
    cachedParent_ = parent;
    if (referenceKnown_ && !(fresh == cachedReference_)) {
        // Shifting by the reference's change keeps the anchored position: a reference going from
        // 50 to 80 moves local x from 60 to 90, still 10 away.
        Vec3 p = t.LocalPosition();
        p.x += fresh.x - cachedReference_.x;
        p.y += fresh.y - cachedReference_.y;
        t.SetLocalPosition(p);
    } else if (!referenceKnown_) {
        // A new rectangle keeps its Transform as the anchored position it starts with.
        Vec3 p = t.LocalPosition();
        t.SetLocalPosition({p.x + fresh.x, p.y + fresh.y, p.z});
    }
    cachedReference_ = fresh;
    referenceKnown_ = true;
}

Vec2 RectTransform::AnchoredPosition() const {
    Sync();
    const Vec3 p = GetGameObject().GetTransform().LocalPosition();
    return {p.x - cachedReference_.x, p.y - cachedReference_.y};
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Sync();
    Transform& t = GetGameObject().GetTransform();
    t.SetLocalPosition({cachedReference_.x + position.x, cachedReference_.y + position.y, t.LocalPosition().z});
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (!(min == anchorMin_) || !(max == anchorMax_)) LayoutChanged();
    const Vec2 position = AnchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    // Updated here so that the Sync inside SetAnchoredPosition sees no change and adds no shift of
    // its own.
    cachedReference_ = AnchorReference();
    SetAnchoredPosition(position);
}

void RectTransform::SetPivot(Vec2 pivot) {
    if (!(pivot == pivot_)) LayoutChanged();
    // The anchored position is kept and the Transform moves with the reference; between equal
    // anchors the pivot has no weight, so the reference stays put.
    const Vec2 position = AnchoredPosition();
    pivot_ = pivot;
    cachedReference_ = AnchorReference();
    SetAnchoredPosition(position);
}

void RectTransform::SetSize(Vec2 size) {
    const Vec2 current = Size();
    // Only the delta changes, never the anchors. At a current width of 180 with a delta of -20,
    // asking for 150 makes the delta -50, and the width still follows the parent afterwards.
    SetSizeDelta({sizeDelta_.x + size.x - current.x, sizeDelta_.y + size.y - current.y});
}

void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({0, 0});
    SetAnchoredPosition({0, 0});
}

}  // namespace ruvi
