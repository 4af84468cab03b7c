#pragma once
// Base of the layout groups: lays out the active children that do not ignore layout, inside
// its rectangle less the padding, aligned by the child alignment. It is itself a layout
// element whose sizes come from its children.

#include <vector>

#include "platform/base/Vector2.h"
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

    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;

private:
    std::vector<RectTransform*> m_rectChildren;
    Vector2 m_totalMin, m_totalPreferred, m_totalFlexible;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    PLATFORM_OBJECT(HorizontalOrVerticalLayoutGroup, LayoutGroup)
public:
    float spacing() const { return m_spacing; }
    void spacing(float v);
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                       float& flexible) const;
    float m_spacing = 0.0f;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    PLATFORM_OBJECT(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    PLATFORM_OBJECT(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

class GridLayoutGroup : public LayoutGroup {
    PLATFORM_OBJECT(GridLayoutGroup, LayoutGroup)
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vector2 cellSize() const { return m_cellSize; }
    void cellSize(const Vector2& v);
    Vector2 spacing() const { return m_spacing; }
    void spacing(const Vector2& v);
    Constraint constraint = Constraint::Flexible;
    int constraintCount() const { return m_constraintCount; }
    void constraintCount(int v);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
    Vector2 m_cellSize{100.0f, 100.0f};
    Vector2 m_spacing;
    int m_constraintCount = 2;
};

// Overrides the sizes layouts give an element, or takes it out of layout altogether.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
    PLATFORM_OBJECT(LayoutElement, UIBehaviour)
public:
    bool ignoreLayout() const override { return m_ignoreLayout; }
    void ignoreLayout(bool v) { Set(m_ignoreLayout, v); }
    float minWidth() const override { return m_minWidth; }
    void minWidth(float v) { Set(m_minWidth, v); }
    float minHeight() const override { return m_minHeight; }
    void minHeight(float v) { Set(m_minHeight, v); }
    float preferredWidth() const override { return m_preferredWidth; }
    void preferredWidth(float v) { Set(m_preferredWidth, v); }
    float preferredHeight() const override { return m_preferredHeight; }
    void preferredHeight(float v) { Set(m_preferredHeight, v); }
    float flexibleWidth() const override { return m_flexibleWidth; }
    void flexibleWidth(float v) { Set(m_flexibleWidth, v); }
    float flexibleHeight() const override { return m_flexibleHeight; }
    void flexibleHeight(float v) { Set(m_flexibleHeight, v); }
    int layoutPriority() const override { return m_layoutPriority; }
    void layoutPriority(int v) { Set(m_layoutPriority, v); }

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnTransformParentChanged() override { SetDirty(); }

private:
    template <class T>
    void Set(T& field, T v) {
        if (field == v) return;
        field = v;
        SetDirty();
    }
    void SetDirty();
    bool m_ignoreLayout = false;
    float m_minWidth = -1.0f, m_minHeight = -1.0f;
    float m_preferredWidth = -1.0f, m_preferredHeight = -1.0f;
    float m_flexibleWidth = -1.0f, m_flexibleHeight = -1.0f;
    int m_layoutPriority = 1;
};

// Sizes its own rectangle to the minimum or preferred size its layout elements report.
class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
    PLATFORM_OBJECT(ContentSizeFitter, UIBehaviour)
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    FitMode horizontalFit() const { return m_horizontal; }
    void horizontalFit(FitMode m);
    FitMode verticalFit() const { return m_vertical; }
    void verticalFit(FitMode m);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    void Fit(int axis);
    void SetDirty();
    FitMode m_horizontal = FitMode::Unconstrained;
    FitMode m_vertical = FitMode::Unconstrained;
};

}  // namespace platform
