/*
 * Keeps a rectangle and the transform's local position in step. Layout values flow outwards
 * through Refresh, which computes the rectangle, writes the local position, updates the children
 * and then notifies behaviours. Moves made on the transform itself flow back through
 * OnPoseChanged, which derives the anchored position from them. The m_syncing flag and
 * m_cachedLocal keep the first path from setting off the second.
 */
#include "platform/ui/RectTransform.h"

#include <typeinfo>

#include "platform/ui/UIBehaviour.h"

namespace platform {

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    return go->ReplaceTransform<RectTransform>();
}

void RectTransform::anchorMin(const Vector2& v) {
    if (Vector2::Identical(v, m_anchorMin)) return;
    m_anchorMin = v;
    Refresh();
}

void RectTransform::anchorMax(const Vector2& v) {
    if (Vector2::Identical(v, m_anchorMax)) return;
    m_anchorMax = v;
    Refresh();
}

void RectTransform::anchoredPosition(const Vector2& v) {
    if (Vector2::Identical(v, m_anchoredPosition)) return;
    m_anchoredPosition = v;
    Refresh();
}

// The z value has no part in the anchoring and goes straight to the local position. Without
// m_syncing, OnPoseChanged would recompute the anchored position from the old x and y and lose the
// one just stored.
void RectTransform::anchoredPosition3D(const Vector3& v) {
    m_anchoredPosition = Vector2(v.x, v.y);
    Vector3 lp = localPosition();
    if (lp.z != v.z) {
        lp.z = v.z;
        m_syncing = true;
        localPosition(lp);
        m_syncing = false;
        m_cachedLocal = localPosition();
    }
    Refresh();
}

void RectTransform::sizeDelta(const Vector2& v) {
    if (Vector2::Identical(v, m_sizeDelta)) return;
    m_sizeDelta = v;
    Refresh();
}

void RectTransform::pivot(const Vector2& v) {
    if (Vector2::Identical(v, m_pivot)) return;
    m_pivot = v;
    Refresh();
}

Vector2 RectTransform::offsetMin() const { return m_anchoredPosition - m_sizeDelta * m_pivot; }
Vector2 RectTransform::offsetMax() const { return m_anchoredPosition + m_sizeDelta * (Vector2::one() - m_pivot); }

void RectTransform::offsetMin(const Vector2& v) {
    Vector2 offset = v - offsetMin();
    m_sizeDelta -= offset;
    m_anchoredPosition += offset * (Vector2::one() - m_pivot);
    Refresh();
}

void RectTransform::offsetMax(const Vector2& v) {
    Vector2 offset = v - offsetMax();
    m_sizeDelta += offset;
    m_anchoredPosition += offset * m_pivot;
    Refresh();
}

// Solves Refresh's size formula for the delta: under a parent 200 wide with anchors at 0.25 and
// 0.75, the span is 100, so a size of 150 needs a delta of 50. Without a parent rectangle the
// delta is the size.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    float parentSize = m_parentRect != nullptr ? m_parentRect->m_rect.size()[i] : 0.0f;
    Vector2 sd = m_sizeDelta;
    sd[i] = size - parentSize * (m_anchorMax[i] - m_anchorMin[i]);
    sizeDelta(sd);
}

// Both anchors go to the chosen edge, so the size no longer follows the parent on that axis; the
// other axis is untouched. Inset 10, size 40 and pivot 0.5 give 30 from the left edge and -30 from
// the right.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.0f : 0.0f;
    m_anchorMin[axis] = anchor;
    m_anchorMax[axis] = anchor;
    m_sizeDelta[axis] = size;
    m_anchoredPosition[axis] = end ? -inset - size * (1.0f - m_pivot[axis]) : inset + size * m_pivot[axis];
    Refresh();
}

// Corners run from lower left to upper left, upper right and lower right; GetWorldCorners keeps
// this order.
void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    const Rect& r = m_rect;
    corners[0] = Vector3(r.xMin(), r.yMin(), 0.0f);
    corners[1] = Vector3(r.xMin(), r.yMax(), 0.0f);
    corners[2] = Vector3(r.xMax(), r.yMax(), 0.0f);
    corners[3] = Vector3(r.xMax(), r.yMin(), 0.0f);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    Matrix4x4 m = localToWorldMatrix();
    for (int i = 0; i < 4; ++i) corners[i] = m.MultiplyPoint3x4(corners[i]);
}

// The point in the parent's space from which the anchored position is measured: the pivot's
// fraction of the way between the anchors. Refresh adds it and OnPoseChanged subtracts it, so both
// must use the same one.
Vector2 RectTransform::AnchorReference() const {
    if (m_parentRect == nullptr) return Vector2::zero();
    const Rect& p = m_parentRect->m_rect;
    Vector2 t(m_anchorMin.x + (m_anchorMax.x - m_anchorMin.x) * m_pivot.x,
                m_anchorMin.y + (m_anchorMax.y - m_anchorMin.y) * m_pivot.y);
    return p.position() + p.size() * t;
}

void RectTransform::Refresh() {
    if (gameObject() == nullptr) return;
    Vector2 parentSize = m_parentRect != nullptr ? m_parentRect->m_rect.size() : Vector2::zero();
    Vector2 size = parentSize * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    // The rectangle is relative to the pivot: a parent width of 200, anchors 0 and 1, delta -20
    // and pivot 0.5 give width 180 starting at -90. A change of anchored position alone therefore
    // leaves it as it is, and the children need no refresh.
    Rect r(-m_pivot * size, size);
    const bool sizeChanged = !Vector2::Identical(r.size(), m_rect.size());
    const bool moved = !Vector2::Identical(r.position(), m_rect.position());
    m_rect = r;
    Vector2 ref = AnchorReference();
    Vector3 lp = localPosition();
    Vector3 want(ref.x + m_anchoredPosition.x, ref.y + m_anchoredPosition.y, lp.z);
    if (!Vector3::Identical(want, lp)) {
        m_syncing = true;
        localPosition(want);
        m_syncing = false;
    }
    m_cachedLocal = localPosition();
    // Children hang off our rectangle: a new size or a shift against the pivot moves them.
    if (sizeChanged || moved)
        for (const auto& child : children())
            if (auto* c = Of(child->transform())) c->Refresh();
    // Comes last, so that handlers see the children already updated.
    if (sizeChanged) NotifyDimensionsChanged();
}

// Stores all the values before a single Refresh, so no handler runs on a half-changed mix.
void RectTransform::SetAnchorsPositionAndSizeNow(const Vector2& aMin, const Vector2& aMax, const Vector2& anchoredPos,
                                                 const Vector2& size) {
    m_anchorMin = aMin;
    m_anchorMax = aMax;
    m_anchoredPosition = anchoredPos;
    m_sizeDelta = size;
    Refresh();
}

void RectTransform::SetDriven(const Vector2& aMin, const Vector2& aMax, const Vector2& pivot, const Vector2& sizeDelta) {
    m_anchorMin = aMin;
    m_anchorMax = aMax;
    m_pivot = pivot;
    m_sizeDelta = sizeDelta;
    Refresh();
}

void RectTransform::OnPoseChanged() {
    if (m_syncing || gameObject() == nullptr) return;
    Transform* p = parent();
    // Until a parent has been recorded, even a null one counts as a change.
    const bool parentChanged = !m_parentKnown || m_cachedParentAddress != p;
    if (!parentChanged && Vector3::Identical(localPosition(), m_cachedLocal)) return;
    // Taken before the cache is overwritten, as the old parent must be told that it lost a child.
    Transform* oldParent = m_cachedParent.get();
    if (parentChanged) {
        m_parentKnown = true;
        m_cachedParent = p;
        m_cachedParentAddress = p;
        m_parentRect = Of(p);
    }
    const bool keepLayout = parentChanged && m_keepLayoutValues;
    // The request to keep the layout values serves one change only; with it, Refresh below moves
    // the transform to fit those values under the new parent.
    m_keepLayoutValues = false;
    if (!keepLayout) {
        // Someone moved the transform itself (or gave it a new parent keeping its world
        // position): keep where it is now.
        Vector2 ref = AnchorReference();
        Vector3 lp = localPosition();
        m_anchoredPosition = Vector2(lp.x - ref.x, lp.y - ref.y);
        m_cachedLocal = lp;
    }
    // A plain move cannot alter the rectangle, but a new parent can, through its size.
    if (parentChanged) {
        Refresh();
        NotifyParentChanged(oldParent);
    }
}

void RectTransform::RefreshParts() {
    m_parts = UiParts();
    m_layoutSizes.Forget();
    if (gameObject() == nullptr) return;
    // Cleared only once there is a game object, so a list built without one stays stale and can be
    // built again later.
    m_partsStale = false;
    for (const auto& c : gameObject()->components()) {
        auto* u = dynamic_cast<UIBehaviour*>(c.get());
        if (u == nullptr) continue;
        UiPartRole role;
        u->DescribePart(role);
        m_parts.Add(u, role);
    }
}

RectTransform* RectTransform::OfDerived(Transform* t) { return dynamic_cast<RectTransform*>(t); }

void RectTransform::NotifyDimensionsChanged() {
    const UiParts& p = parts();
    const auto& list = p.all;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The mask has bits for the first 64 behaviours only; later ones are always called, and
        // the index test keeps the shift in range.
        if (i < 64 && (p.ignoresResize >> i & 1u) != 0) continue;
        UIBehaviour* u = list[i];
        if (!u->IsDestroyed() && u->isActiveAndEnabled()) u->OnRectTransformDimensionsChange();
    }
}

void RectTransform::NotifyChildrenChanged(Transform* parent) {
    auto* rt = Of(parent);
    if (rt == nullptr || rt->IsDestroyed() || rt->gameObject() == nullptr) return;
    // A copy, so handlers that add or remove components do not disturb the loop.
    std::vector<UIBehaviour*> list = rt->uiComponents();
    for (UIBehaviour* u : list)
        if (!u->IsDestroyed() && u->isActiveAndEnabled()) u->OnTransformChildrenChanged();
}

// Tells this object's own behaviours first, then the old parent's, then the new parent's.
void RectTransform::NotifyParentChanged(Transform* oldParent) {
    std::vector<UIBehaviour*> list = uiComponents();
    for (UIBehaviour* u : list)
        if (!u->IsDestroyed() && u->isActiveAndEnabled()) u->OnTransformParentChanged();
    if (oldParent != nullptr) NotifyChildrenChanged(oldParent);
    NotifyChildrenChanged(parent());
}

}  // namespace platform
