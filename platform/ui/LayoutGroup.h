#pragma once
// Base of the layout groups: lays out the active children that do not ignore layout, inside
// its rectangle less the padding, aligned by the child alignment. It is itself a layout
// element whose sizes come from its children.

#include <vector>

#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UIBehaviour.h"

namespace platform {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
    PLATFORM_OBJECT(LayoutGroup, UIBehaviour)
public:
    const RectOffset& padding() const { return m_padding; }
    void padding(const RectOffset& p);
    TextAnchor childAlignment() const { return m_childAlignment; }
    void childAlignment(TextAnchor a);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return m_totalMin.x; }
    float preferredWidth() const override { return m_totalPreferred.x; }
    float flexibleWidth() const override { return m_totalFlexible.x; }
    float minHeight() const override { return m_totalMin.y; }
    float preferredHeight() const override { return m_totalPreferred.y; }
    float flexibleHeight() const override { return m_totalFlexible.y; }
    int layoutPriority() const override { return 0; }
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

    const std::vector<RectTransform*>& rectChildren() const { return m_rectChildren; }
    void SetDirty();

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformChildrenChanged() override { SetDirty(); }

protected:
    float GetTotalMinSize(int axis) const { return axis <= 0 ? m_totalMin.x : m_totalMin.y; }
    float GetTotalPreferredSize(int axis) const { return axis <= 0 ? m_totalPreferred.x : m_totalPreferred.y; }
    float GetTotalFlexibleSize(int axis) const { return axis <= 0 ? m_totalFlexible.x : m_totalFlexible.y; }
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Anchors the child to the parent's top-left and places it `pos` in along the axis.
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scaleFactor = 1.0f);
    void SetChildAlongAxisKeepSize(RectTransform* rect, int axis, float pos, float scaleFactor = 1.0f);

    // Component `axis` (0: x, 1: y) read in place; the maths types index through a call.
    static float& Along(Vector2& v, int axis) { return axis <= 0 ? v.x : v.y; }
    static float Along(const Vector2& v, int axis) { return axis <= 0 ? v.x : v.y; }
    static float Along(const Vector3& v, int axis) { return axis <= 0 ? v.x : v.y; }

    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;

private:
    std::vector<RectTransform*> m_rectChildren;
    Vector2 m_totalMin, m_totalPreferred, m_totalFlexible;
};

}  // namespace platform

