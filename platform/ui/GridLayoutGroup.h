#pragma once
// Lays its children out in a grid of equal cells, filled from a corner along one axis, with
// an optional fixed count of columns or rows.

#include "platform/base/Vector2.h"
#include "platform/ui/LayoutGroup.h"

namespace platform {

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
    void DescribePart(UiPartRole& role) override;

private:
    void SetCellsAlongAxis(int axis);
    Vector2 m_cellSize{100.0f, 100.0f};
    Vector2 m_spacing;
    int m_constraintCount = 2;
};

}  // namespace platform
