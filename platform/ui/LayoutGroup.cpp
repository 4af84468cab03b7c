#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/base/Mathf.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

// A copy of a group's child list for one placement: placing a child can run a nested rebuild
// that recomputes the list under the loop. The copies' storage is reused between placements.
class ChildListCopy {
public:
    explicit ChildListCopy(const std::vector<RectTransform*>& from) {
        if (!s_spare.empty()) {
            m_list = std::move(s_spare.back());
            s_spare.pop_back();
        }
        m_list.assign(from.begin(), from.end());
    }
    ~ChildListCopy() {
        m_list.clear();
        s_spare.push_back(std::move(m_list));
    }
    ChildListCopy(const ChildListCopy&) = delete;
    ChildListCopy& operator=(const ChildListCopy&) = delete;
    std::vector<RectTransform*>& list() { return m_list; }

private:
    std::vector<RectTransform*> m_list;
    static inline std::vector<std::vector<RectTransform*>> s_spare;
};

// Component `axis` (0: x, 1: y) read in place; the maths types index through a call.
inline float& Along(Vector2& v, int axis) { return axis <= 0 ? v.x : v.y; }
inline float Along(const Vector2& v, int axis) { return axis <= 0 ? v.x : v.y; }
inline float Along(const Vector3& v, int axis) { return axis <= 0 ? v.x : v.y; }

// The same comparisons as the maths library's, inlined for the per-child loops.
inline float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
inline float Clamp01(float value) {
    if (value < 0.0f) return 0.0f;
    if (value > 1.0f) return 1.0f;
    return value;
}
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

}  // namespace

// --- LayoutGroup -------------------------------------------------------------------------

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

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? m_padding.horizontal() : m_padding.vertical());
    float available = Along(rectTransform()->rect().size(), axis);
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? m_padding.left : m_padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    auto same = [](float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    if (same(Along(m_totalMin, axis), totalMin) && same(Along(m_totalPreferred, axis), totalPreferred) &&
        same(Along(m_totalFlexible, axis), totalFlexible))
        return;
    // New totals: whatever a parent kept of this group's sizes is out of date.
    rectTransform()->ForgetLayoutSizes();
    Along(m_totalMin, axis) = totalMin;
    Along(m_totalPreferred, axis) = totalPreferred;
    Along(m_totalFlexible, axis) = totalFlexible;
}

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

// --- HorizontalOrVerticalLayoutGroup --------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::spacing(float v) {
    if (m_spacing == v) return;
    m_spacing = v;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
    if (!controlSize) {
        min = Along(child->sizeDelta(), axis);
        preferred = min;
        flexible = 0.0f;
    } else {
        const LayoutSizes sizes = LayoutRebuilder::ChildSizes(child, axis);
        min = sizes.min;
        preferred = sizes.preferred;
        flexible = sizes.flexible;
    }
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? m_padding.horizontal() : m_padding.vertical());
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = rectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale) {
            float s = Along(child->localScale(), axis);
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + m_spacing;
            totalPreferred += preferred + m_spacing;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= m_spacing;
        totalPreferred -= m_spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* self = rectTransform();
    const float size = Along(self->rect().size(), axis);
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    ChildListCopy copy(rectChildren());
    std::vector<RectTransform*>& children = copy.list();
    if (reverseArrangement) std::reverse(children.begin(), children.end());

    if (alongOtherAxis) {
        const float innerSize = size - static_cast<float>(axis == 0 ? m_padding.horizontal() : m_padding.vertical());
        // GetStartOffset per child, its invariants taken out of the loop (the rectangle is read
        // afresh each time, as placing a child may resize it).
        const float padding = static_cast<float>(axis == 0 ? m_padding.horizontal() : m_padding.vertical());
        const float lead = static_cast<float>(axis == 0 ? m_padding.left : m_padding.top);
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            const float scale = useScale ? Along(child->localScale(), axis) : 1.0f;
            float required = Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
            const float surplus = Along(self->rect().size(), axis) - (required * scale + padding);
            float start = lead + surplus * alignment;
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required, scale);
            } else {
                float offsetInCell = (required - Along(child->sizeDelta(), axis)) * alignment;
                SetChildAlongAxisKeepSize(child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? m_padding.left : m_padding.top);
    float flexMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - static_cast<float>(axis == 0 ? m_padding.horizontal() : m_padding.vertical()));
        else if (GetTotalFlexibleSize(axis) > 0.0f)
            flexMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float minMaxLerp = 0.0f;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float scale = useScale ? Along(child->localScale(), axis) : 1.0f;
        float childSize = Lerp(min, preferred, minMaxLerp) + flexible * flexMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize, scale);
        } else {
            float offsetInCell = (childSize - Along(child->sizeDelta(), axis)) * alignment;
            SetChildAlongAxisKeepSize(child, axis, pos + offsetInCell, scale);
        }
        pos += childSize * scale + m_spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

// --- GridLayoutGroup --------------------------------------------------------------------

void GridLayoutGroup::cellSize(const Vector2& v) {
    m_cellSize = v;
    SetDirty();
}

void GridLayoutGroup::spacing(const Vector2& v) {
    m_spacing = v;
    SetDirty();
}

void GridLayoutGroup::constraintCount(int v) {
    m_constraintCount = std::max(1, v);
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(rectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = m_constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = Mathf::CeilToInt(static_cast<float>(n) / static_cast<float>(m_constraintCount) - 0.001f);
    } else {
        minColumns = 1;
        preferredColumns = Mathf::CeilToInt(std::sqrt(static_cast<float>(n)));
    }
    const float h = static_cast<float>(m_padding.horizontal());
    SetLayoutInputForAxis(h + (m_cellSize.x + m_spacing.x) * static_cast<float>(minColumns) - m_spacing.x,
                          h + (m_cellSize.x + m_spacing.x) * static_cast<float>(preferredColumns) - m_spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = Mathf::CeilToInt(static_cast<float>(n) / static_cast<float>(m_constraintCount) - 0.001f);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = m_constraintCount;
    } else {
        float width = rectTransform()->rect().width;
        int cellCountX = std::max(1, Mathf::FloorToInt((width - static_cast<float>(m_padding.horizontal()) + m_spacing.x + 0.001f) /
                                                       (m_cellSize.x + m_spacing.x)));
        minRows = Mathf::CeilToInt(static_cast<float>(n) / static_cast<float>(cellCountX));
    }
    float minSpace = static_cast<float>(m_padding.vertical()) + (m_cellSize.y + m_spacing.y) * static_cast<float>(minRows) - m_spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    const int n = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes on the horizontal pass; both positions on the vertical pass.
        for (RectTransform* rect : children) {
            rect->anchorMin(Vector2(0.0f, 1.0f));
            rect->anchorMax(Vector2(0.0f, 1.0f));
            rect->sizeDelta(m_cellSize);
        }
        return;
    }
    const float width = rectTransform()->rect().size().x;
    const float height = rectTransform()->rect().size().y;
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = m_constraintCount;
        if (n > cellCountX) cellCountY = n / cellCountX + (n % cellCountX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = m_constraintCount;
        if (n > cellCountY) cellCountX = n / cellCountY + (n % cellCountY > 0 ? 1 : 0);
    } else {
        cellCountX = m_cellSize.x + m_spacing.x <= 0.0f
                         ? std::numeric_limits<int>::max()
                         : std::max(1, Mathf::FloorToInt((width - static_cast<float>(m_padding.horizontal()) + m_spacing.x + 0.001f) /
                                                         (m_cellSize.x + m_spacing.x)));
        cellCountY = m_cellSize.y + m_spacing.y <= 0.0f
                         ? std::numeric_limits<int>::max()
                         : std::max(1, Mathf::FloorToInt((height - static_cast<float>(m_padding.vertical()) + m_spacing.y + 0.001f) /
                                                         (m_cellSize.y + m_spacing.y)));
    }
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualX = std::clamp(cellCountX, 1, std::max(1, n));
        actualY = std::clamp(cellCountY, 1, std::max(1, Mathf::CeilToInt(static_cast<float>(n) / static_cast<float>(cellsPerMainAxis))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(1, n));
        actualX = std::clamp(cellCountX, 1, std::max(1, Mathf::CeilToInt(static_cast<float>(n) / static_cast<float>(cellsPerMainAxis))));
    }
    Vector2 required(static_cast<float>(actualX) * m_cellSize.x + static_cast<float>(actualX - 1) * m_spacing.x,
                     static_cast<float>(actualY) * m_cellSize.y + static_cast<float>(actualY - 1) * m_spacing.y);
    Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == Axis::Horizontal) {
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(children[static_cast<std::size_t>(i)], 0, start.x + (m_cellSize.x + m_spacing.x) * static_cast<float>(px), m_cellSize.x);
        SetChildAlongAxis(children[static_cast<std::size_t>(i)], 1, start.y + (m_cellSize.y + m_spacing.y) * static_cast<float>(py), m_cellSize.y);
    }
}

// --- LayoutElement, ContentSizeFitter -------------------------------------------------------

void LayoutElement::SetDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutElement::OnDisable() {
    // Already off, so SetDirty would not mark; the layout it took part in changed all the same.
    if (gameObject() != nullptr) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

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
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? m_horizontal : m_vertical;
    if (mode == FitMode::Unconstrained) return;
    RectTransform* rt = rectTransform();
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace platform
