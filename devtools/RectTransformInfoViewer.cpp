/*
 * Copies a rectangle's layout into valueInfo on each Update and can collapse its anchors to the
 * point where its pivot lies. The setters in the header pass on valueInfo.inParentAnchor, so they
 * act on the last refresh, and a rectangle moved since then would be put back at the older place.
 * The static methods keep no state and can be used on their own.
 */
#include "devtools/RectTransformInfoViewer.h"

#include <cmath>
#include <limits>

#include "platform/base/Log.h"
#include "platform/runtime/GameObject.h"

using namespace platform;

void RectTransformInfoViewer::Reset() { targetRect = dynamic_cast<RectTransform*>(transform()); }

void RectTransformInfoViewer::Update() {
    // When the target is gone, the last values stay in valueInfo.
    if (const RectTransform* rt = targetRect.get()) valueInfo.GetValueInfo(rt);
}

void RectTransformInfoViewer::RectValueInfo::GetValueInfo(const RectTransform* item) {
    if (item == nullptr) return;
    anchoredPosition = item->anchoredPosition();
    anchoredPosition3D = item->anchoredPosition3D();
    anchorMax = item->anchorMax();
    anchorMin = item->anchorMin();
    offsetMax = item->offsetMax();
    offsetMin = item->offsetMin();
    pivot = item->pivot();
    rect = item->rect();
    rectSize = Vector2(rect.width, rect.height);
    sizeDelta = item->sizeDelta();
    inParentAnchor = CaculateInParentAnchor(item);
}

// t is where the anchor reference lies relative to the parent's centre, with its sign turned, and
// the divisor comes out as S. The result is thus p / S + min * (1 - pivot) + max * pivot. For S =
// 200, both anchors 0, pivot 0.5 and p = 50: t = 100, a = 0 and the result is 50 / 200 = 0.25.
float RectTransformInfoViewer::CaculateAnchorPosition(float p, float S, float min, float max, float pivot) {
    // A parent without extent would mean a division by zero, so the centre stands in.
    if (std::fabs(S) <= std::numeric_limits<float>::denorm_min()) return 0.5f;
    const float t = ((0.5f - max) * pivot + (0.5f - min) * (1 - pivot)) * S;
    const float a = t - S / 2;
    return (p - a) / (S / 2 + t - a);
}

Vector2 RectTransformInfoViewer::CaculateInParentAnchor(const RectTransform* item) {
    const auto* parent = item != nullptr ? dynamic_cast<const RectTransform*>(item->parent()) : nullptr;
    if (parent == nullptr) return Vector2(0.5f, 0.5f);
    const Rect& size = parent->rect();
    const Vector2 p = item->anchoredPosition(), mn = item->anchorMin(), mx = item->anchorMax(), pv = item->pivot();
    return Vector2(CaculateAnchorPosition(p.x, size.width, mn.x, mx.x, pv.x), CaculateAnchorPosition(p.y, size.height, mn.y, mx.y, pv.y));
}

void RectTransformInfoViewer::SetToParentAnchorByAxis(RectTransform* targetRect, const Vector2& inParentAnchor, int axis) {
    if (targetRect == nullptr) {
        Log::Error("SetToParentAnchorByAxis Null targetRect value");
        return;
    }
    const bool horizontal = axis == 0;
    // Read before the anchors move: the size of a stretched rectangle depends on the distance
    // between them, so afterwards it would be a different one.
    const float size = horizontal ? targetRect->rect().width : targetRect->rect().height;
    const float at = horizontal ? inParentAnchor.x : inParentAnchor.y;
    // Whole vectors are read and written back so that the other axis keeps its values.
    Vector2 mn = targetRect->anchorMin(), mx = targetRect->anchorMax(), pos = targetRect->anchoredPosition();
    (horizontal ? mn.x : mn.y) = at;
    (horizontal ? mx.x : mx.y) = at;
    (horizontal ? pos.x : pos.y) = 0;
    targetRect->anchorMin(mn);
    targetRect->anchorMax(mx);
    // With both anchors on the pivot's own place, the offset from anchor to pivot is 0, which is
    // what keeps the rectangle where it was.
    targetRect->anchoredPosition(pos);
    targetRect->SetSizeWithCurrentAnchors(horizontal ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void RectTransformInfoViewer::SetToParentAnchorBothAxis(RectTransform* targetRect, const Vector2& inParentAnchor) {
    if (targetRect == nullptr) {
        Log::Error("SetToParentAnchorByAxis Null targetRect value");
        return;
    }
    // Both sizes are saved before the anchors change, for the same reason as on a single axis.
    const Vector2 size(targetRect->rect().width, targetRect->rect().height);
    targetRect->anchorMin(inParentAnchor);
    targetRect->anchorMax(inParentAnchor);
    targetRect->anchoredPosition(Vector2(0, 0));
    targetRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    targetRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}
