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
#include "platform/ui/LayoutInterfaces.h"

namespace platform {

class UIBehaviour;
class Canvas;
class CanvasGroup;
class Graphic;
class Image;
class ICanvasRaycastFilter;
class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;

// The interface components of one object, sorted by role (looked up once per change of the
// object's component list, so the per-frame walks need no type tests).
struct UiParts {
    std::vector<UIBehaviour*> all;
    // Bit i: all[i] is of a type known to do nothing on a new size (it need not be told).
    std::uint64_t ignoresResize = 0;
    // Some element computes something when asked for its layout input (for the types known to
    // report stored or derived values directly, asking is skipped).
    bool elementsCalculate = false;
    // Every layout element is of a type that marks its layout whenever what it reports changes
    // (so what it reported can be kept until then); images only while they have no sprite.
    bool elementsMarkChanges = true;
    bool hasIgnorer = false;
    bool ignorersMarkChanges = true;  // the same for the elements that can opt out of layout
    Graphic* graphic = nullptr;
    std::vector<Canvas*> canvases;
    std::vector<CanvasGroup*> groups;
    struct Filter {
        UIBehaviour* owner;
        ICanvasRaycastFilter* filter;
        Image* image;  // the same component when it is exactly an image
    };
    std::vector<Filter> filters;  // groups excluded
    struct Element {
        UIBehaviour* owner;
        ILayoutElement* element;
        ILayoutIgnorer* ignorer;  // the same component when it can opt out of layout
        Image* image;             // the same component when it is exactly an image
    };
    std::vector<Element> elements;
    struct Controller {
        UIBehaviour* owner;
        ILayoutController* controller;
        bool sizesSelf;  // an ILayoutSelfController: runs before the groups of its object
    };
    std::vector<Controller> controllers;
    std::vector<UIBehaviour*> groupControllers;   // layout groups
    std::vector<UIBehaviour*> selfControllers;    // size fitters
};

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

    // What its layout elements reported, kept by LayoutRebuilder: the sizes along an axis for
    // one layout pass (or, with kKeptUntilForgotten, until the next change), and whether they
    // take it out of layout (-1: not kept).
    static constexpr std::uint64_t kKeptUntilForgotten = ~std::uint64_t{0};
    const LayoutSizes* keptLayoutSizes(int axis, std::uint64_t pass) const {
        const std::uint64_t kept = m_sizesPass[axis];
        return kept != 0 && (kept == pass || kept == kKeptUntilForgotten) ? &m_keptSizes[axis] : nullptr;
    }
    void keepLayoutSizes(int axis, std::uint64_t pass, const LayoutSizes& sizes) {
        m_keptSizes[axis] = sizes;
        m_sizesPass[axis] = pass;
    }
    int keptIgnoreLayout() const { return m_keptIgnore; }
    void keepIgnoreLayout(bool ignore) { m_keptIgnore = ignore ? 1 : 0; }
    // Something its layout elements report may have changed: read them afresh.
    void ForgetLayoutSizes() {
        m_sizesPass[0] = m_sizesPass[1] = 0;
        m_keptIgnore = -1;
    }

protected:
    void OnPoseChanged() override;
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
    bool m_partsStale = true;  // the object's component list changed since m_parts was made
    std::int8_t m_keptIgnore = -1;
    LayoutSizes m_keptSizes[2];
    std::uint64_t m_sizesPass[2] = {0, 0};

    UiParts m_parts;
    Ref<Transform> m_cachedParent;
};

}  // namespace platform
