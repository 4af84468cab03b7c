#pragma once
// The transform of every interface element: a rectangle placed against its parent's rectangle.
//
// anchorMin/anchorMax give the part of the parent's rectangle the element is attached to (equal
// anchors: a point; different ones: a stretch), sizeDelta what the element adds to that span,
// pivot the point of the element (0..1 within its own rectangle) that sits at anchoredPosition,
// measured from the anchor reference point (the anchors interpolated by the pivot). The local
// position follows from these and the parent's rectangle, and is kept in step whenever either
// changes; moving the transform by its position re-derives anchoredPosition instead. Setting
// anchors or pivot keeps anchoredPosition and sizeDelta (the rectangle moves), as numbers in
// scene data expect.

#include <cstdint>
#include <typeinfo>
#include <vector>

#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/render/Rect.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/LayoutSizeCache.h"
#include "platform/ui/UiParts.h"

namespace platform {

class UIBehaviour;

class RectTransform : public Transform {
    PLATFORM_OBJECT(RectTransform, Transform)
public:
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() = default;

    // A new active scene object with a rect transform, under `parent` (or at the scene root).
    static RectTransform* Create(std::string name, Transform* parent = nullptr);

    const Vector2& anchorMin() const { return m_anchorMin; }
    void anchorMin(const Vector2& v);
    const Vector2& anchorMax() const { return m_anchorMax; }
    void anchorMax(const Vector2& v);
    const Vector2& anchoredPosition() const { return m_anchoredPosition; }
    void anchoredPosition(const Vector2& v);
    Vector3 anchoredPosition3D() const { return Vector3(m_anchoredPosition.x, m_anchoredPosition.y, localPosition().z); }
    void anchoredPosition3D(const Vector3& v);
    const Vector2& sizeDelta() const { return m_sizeDelta; }
    void sizeDelta(const Vector2& v);
    const Vector2& pivot() const { return m_pivot; }
    void pivot(const Vector2& v);
    // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 offsetMin() const;
    void offsetMin(const Vector2& v);
    Vector2 offsetMax() const;
    void offsetMax(const Vector2& v);
    // In local space, relative to the pivot.
    const Rect& rect() const { return m_rect; }

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Several layout values in one step (layouts place many children).
    void SetAnchorsPositionAndSize(const Vector2& aMin, const Vector2& aMax, const Vector2& anchoredPos, const Vector2& size) {
        // Most placements change nothing; that is told apart without a call.
        if (aMin.x == m_anchorMin.x && aMin.y == m_anchorMin.y && aMax.x == m_anchorMax.x && aMax.y == m_anchorMax.y &&
            anchoredPos.x == m_anchoredPosition.x && anchoredPos.y == m_anchoredPosition.y && size.x == m_sizeDelta.x &&
            size.y == m_sizeDelta.y)
            return;
        SetAnchorsPositionAndSizeNow(aMin, aMax, anchoredPos, size);
    }
    // Anchors the element to one edge of its parent, `inset` away from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;
    // Re-reads the parent's rectangle (after a canvas resized it from outside).
    void ForceUpdateRectTransforms() { Refresh(); }

    RectTransform* parentRect() const { return m_parentRect; }
    // Interface components on this object (kept in step with the object's component list).
    const std::vector<UIBehaviour*>& uiComponents() { return parts().all; }
    const UiParts& parts() {
        if (m_partsStale) RefreshParts();
        return m_parts;
    }
    // The child's rect transform, or nullptr for a plain transform (cheap for the common case).
    static RectTransform* Of(Transform* t) {
        if (t == nullptr) return nullptr;
        if (typeid(*t) == typeid(RectTransform)) return static_cast<RectTransform*>(t);
        return OfDerived(t);
    }

    // What its layout elements last reported (kept by LayoutRebuilder).
    LayoutSizeCache& layoutSizes() { return m_layoutSizes; }

protected:
    void OnPoseChanged() override;
    void OnParentSet(bool worldPositionStays) override { m_keepLayoutValues = !worldPositionStays; }
    void OnComponentsChanged() override { m_partsStale = true; }

private:
    friend class Canvas;
    // Recomputes rectangle and local position from the layout values; tells children and
    // components when the rectangle's size changed.
    void Refresh();
    void SetDriven(const Vector2& aMin, const Vector2& aMax, const Vector2& pivot, const Vector2& sizeDelta);
    Vector2 AnchorReference() const;
    void NotifyDimensionsChanged();
    void RefreshParts();
    void SetAnchorsPositionAndSizeNow(const Vector2& aMin, const Vector2& aMax, const Vector2& anchoredPos, const Vector2& size);
    void NotifyParentChanged(Transform* oldParent);
    static void NotifyChildrenChanged(Transform* parent);
    static RectTransform* OfDerived(Transform* t);

    // What every layout pass and hit test reads comes first, so it shares few cache lines.
    Rect m_rect{-50.0f, -50.0f, 100.0f, 100.0f};
    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_anchoredPosition;
    Vector2 m_sizeDelta{100.0f, 100.0f};
    Vector2 m_pivot{0.5f, 0.5f};
    RectTransform* m_parentRect = nullptr;
    Vector3 m_cachedLocal;
    bool m_syncing = false;
    bool m_parentKnown = false;
    // The parent last seen, as a plain pointer: the runtime marks the pose changed whenever it
    // gives a transform a new parent, so comparing addresses is enough to see that nothing changed.
    const Transform* m_cachedParentAddress = nullptr;
    // The next new parent keeps anchoredPosition (the local position follows), as a move that
    // does not keep the world position asks.
    bool m_keepLayoutValues = false;
    bool m_partsStale = true;  // the object's component list changed since m_parts was made
    LayoutSizeCache m_layoutSizes;

    UiParts m_parts;
    Ref<Transform> m_cachedParent;
};

}  // namespace platform
