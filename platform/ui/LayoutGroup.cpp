/*
 * Supplies the steps that concrete groups share: collecting children, storing totals and placing
 * children. The horizontal calculation refills the child list, which then also serves the vertical
 * pass; totals go in through SetLayoutInputForAxis, and placement uses GetStartOffset and
 * SetChildAlongAxis. Changed settings end in SetDirty, which queues a rebuild only while the group
 * is active.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/base/Mathf.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void LayoutGroup::padding(const RectOffset& p) {
    m_padding = p;
    SetDirty();
}

void LayoutGroup::childAlignment(TextAnchor a) {
    if (m_childAlignment == a) return;
    m_childAlignment = a;
    SetDirty();
}

void LayoutGroup::SetDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Calls the rebuilder directly, because SetDirty drops the mark once IsActive() is false.
void LayoutGroup::OnDisable() {
    if (gameObject() != nullptr) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    // A nested group is resized by the group above it, which rebuilds it as well.
    RectTransform* p = rectTransform()->parentRect();
    if (p != nullptr && !p->parts().groupControllers.empty()) return;
    SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_rectChildren.clear();
    RectTransform* self = rectTransform();
    for (const auto& child : self->children()) {
        auto* rt = RectTransform::Of(child->transform());
        if (rt == nullptr || !child->activeInHierarchy()) continue;
        if (!LayoutRebuilder::IgnoresLayout(rt)) m_rectChildren.push_back(rt);
    }
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(m_childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// With a width of 200, padding 10 left and 20 right, and content of 110, the surplus is 60;
// centred, the content starts at 10 + 30 = 40. Content that does not fit makes the surplus
// negative, so any alignment but 0 starts it before the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? m_padding.horizontal() : m_padding.vertical());
    float available = Along(rectTransform()->rect().size(), axis);
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? m_padding.left : m_padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    const auto same = Mathf::SameBits;
    if (same(Along(m_totalMin, axis), totalMin) && same(Along(m_totalPreferred, axis), totalPreferred) &&
        same(Along(m_totalFlexible, axis), totalFlexible))
        return;
    // New totals: whatever a parent kept of this group's sizes is out of date.
    rectTransform()->layoutSizes().Forget();
    Along(m_totalMin, axis) = totalMin;
    Along(m_totalPreferred, axis) = totalPreferred;
    Along(m_totalFlexible, axis) = totalFlexible;
}

// Only the given axis gets a new position and size, but both axes are re-anchored. At pos 10, size
// 40, pivot 0.5 and scale 1, x becomes 30 and y becomes -30, since y grows upwards from the top
// edge.
void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scaleFactor) {
    if (rect == nullptr) return;
    Vector2 sd = rect->sizeDelta(), ap = rect->anchoredPosition();
    Along(sd, axis) = size;
    const float pivot = Along(rect->pivot(), axis);
    // The inset is measured with the scaled size, the size delta stays unscaled.
    Along(ap, axis) = axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1.0f - pivot) * scaleFactor;
    rect->SetAnchorsPositionAndSize(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f), ap, sd);
}

void LayoutGroup::SetChildAlongAxisKeepSize(RectTransform* rect, int axis, float pos, float scaleFactor) {
    if (rect == nullptr) return;
    SetChildAlongAxis(rect, axis, pos, Along(rect->sizeDelta(), axis), scaleFactor);
}

}  // namespace platform
