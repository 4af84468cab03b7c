/*
 * Measures and places children along one axis for rows and columns alike. CalcAlongAxis gathers
 * minimum, preferred and flexible sizes into totals, and SetChildrenAlongAxis divides the group's
 * real size by those totals, so an axis has to be measured before it is placed. Both passes take a
 * child's numbers from GetChildSizes, which keeps them in agreement. Along the stacking direction
 * sizes add up with spacing between them; across it the children share one span and the largest
 * decides. For a row (isVertical false), axis 0 stacks and axis 1 goes across.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <vector>

#include "platform/base/Mathf.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

// A copy of a group's child list for one placement: placing a child can run a nested rebuild
// that recomputes the list under the loop.
class ChildListCopy {
public:
    explicit ChildListCopy(const std::vector<RectTransform*>& from) : m_list(from) {}
    std::vector<RectTransform*>& list() { return m_list; }

private:
    std::vector<RectTransform*> m_list;
};

}  // namespace

void HorizontalOrVerticalLayoutGroup::spacing(float v) {
    // An unchanged value returns early, so setting the same spacing repeatedly does not cause a
    // rebuild.
    if (m_spacing == v) return;
    m_spacing = v;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
    // An uncontrolled child keeps its own size: minimum and preferred are both its sizeDelta, so
    // it can neither shrink nor grow by itself.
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
    // Forced expansion raises the weight to at least 1: a weight of 0 becomes 1, while 3 stays 3.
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
        // The weight is scaled too, because placement multiplies the finished size by the scale.
        // With weight 1, scale 0.5 and 30 units to spare, the multiplier is 30 / 0.5 = 60, and 60
        // * 0.5 fills exactly 30.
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
    // The loop adds spacing after every child, so the last one is taken off again. Padding 10,
    // spacing 5 and three children of 20 give 10 + 75 - 5 = 80. An empty group added none and
    // stays at its padding.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= m_spacing;
        totalPreferred -= m_spacing;
    }
    // Keeps preferred from falling below minimum, which the interpolation during placement relies
    // on.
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
    // Only the copy is reversed; the group's own list keeps its order for the next pass.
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
            // A child with no flexible weight stops at its preferred size; one with weight may
            // fill the inner span. The minimum wins even when it is larger than that span.
            float required = Mathf::Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
            const float surplus = Along(self->rect().size(), axis) - (required * scale + padding);
            // With size 100, padding 5 on both sides, a child of 50 and alignment 0.5, the surplus
            // is 40 and the child starts at 5 + 20 = 25.
            float start = lead + surplus * alignment;
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required, scale);
            } else {
                // The cell is wider than the child only when expansion is forced; the child then
                // sits in it by the same alignment, so 50 in a cell of 80 at 0.5 moves by 15.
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
        // Spare space goes to the flexible children if there are any; otherwise the whole block is
        // shifted by the alignment. A surplus of 60 over a total weight of 3 gives 20 per unit of
        // weight.
        if (GetTotalFlexibleSize(axis) == 0.0f)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - static_cast<float>(axis == 0 ? m_padding.horizontal() : m_padding.vertical()));
        else if (GetTotalFlexibleSize(axis) > 0.0f)
            flexMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float minMaxLerp = 0.0f;
    // Between minimum and preferred all children grow by the same fraction: totals of 100 and 200
    // in a size of 150 give 0.5, so a child of 20 to 60 gets 40. Equal totals are skipped to avoid
    // dividing by zero.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float scale = useScale ? Along(child->localScale(), axis) : 1.0f;
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize, scale);
        } else {
            float offsetInCell = (childSize - Along(child->sizeDelta(), axis)) * alignment;
            SetChildAlongAxisKeepSize(child, axis, pos + offsetInCell, scale);
        }
        // The step uses the scaled size, since that is the room the child takes up, although the
        // unscaled size is what it is given.
        pos += childSize * scale + m_spacing;
    }
}

}  // namespace platform
