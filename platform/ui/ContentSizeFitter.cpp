/*
 * Asks for a new layout when a fit mode really changes, and resizes the rectangle when the layout
 * calls back.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void ContentSizeFitter::horizontalFit(FitMode m) {
    if (m_horizontal == m) return;
    m_horizontal = m;
    SetDirty();
}

void ContentSizeFitter::verticalFit(FitMode m) {
    if (m_vertical == m) return;
    m_vertical = m;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    // An inactive object requests no rebuild.
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? m_horizontal : m_vertical;
    // Leaves a free axis to whatever else sets its size.
    if (mode == FitMode::Unconstrained) return;
    RectTransform* rt = rectTransform();
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    // The cast relies on axis 0 being horizontal and 1 vertical.
    rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace platform
