/*
 * Works out how much room a grid of equal cells asks for, then puts the children into it. The
 * column count of a flexible grid comes from the actual width, so the vertical passes need the
 * horizontal layout to be settled first. The horizontal layout pass only sets anchors and sizes,
 * and the vertical one places the children on both axes.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/base/Mathf.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiParts.h"

namespace platform {

void GridLayoutGroup::cellSize(const Vector2& v) {
    m_cellSize = v;
    SetDirty();
}

void GridLayoutGroup::spacing(const Vector2& v) {
    m_spacing = v;
    SetDirty();
}

void GridLayoutGroup::constraintCount(int v) {
    // Kept at 1 or more because the layout code divides by it.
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
        // Rounds up, less a little so that float error in an exact quotient adds no column: 6
        // children in 3 rows give 1.999, so 2 columns, and 7 give 2.332, so 3.
        minColumns = preferredColumns = Mathf::CeilToInt(static_cast<float>(n) / static_cast<float>(m_constraintCount) - 0.001f);
    } else {
        // A flexible grid can shrink to one column but prefers a nearly square shape: 10 children
        // give a root of about 3.16, so 4 columns.
        minColumns = 1;
        preferredColumns = Mathf::CeilToInt(std::sqrt(static_cast<float>(n)));
    }
    const float h = static_cast<float>(m_padding.horizontal());
    // There is one gap fewer than there are columns, so one spacing comes off: 3 columns of 100
    // with spacing 10 and padding 20 ask for 20 + 330 - 10 = 340.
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
        // The added spacing makes up for the last column, which has no gap after it: width 340,
        // padding 20, spacing 10 and cells of 100 give 330 / 110, so 3 columns. The floor of 1
        // keeps a narrow rectangle from giving a zero divisor below.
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
            // With both anchors on the same point, the parent's size adds nothing and sizeDelta is
            // the cell size itself.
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
        // Division rounded up in integers: 7 children in 3 columns take 2 full rows and 1 more.
        if (n > cellCountX) cellCountY = n / cellCountX + (n % cellCountX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = m_constraintCount;
        if (n > cellCountY) cellCountX = n / cellCountY + (n % cellCountY > 0 ? 1 : 0);
    } else {
        // Cells that take up no room would fit without end, so the count becomes the largest int
        // instead of a division by zero; the clamps below bring it back to what the children need.
        cellCountX = m_cellSize.x + m_spacing.x <= 0.0f
                         ? std::numeric_limits<int>::max()
                         : std::max(1, Mathf::FloorToInt((width - static_cast<float>(m_padding.horizontal()) + m_spacing.x + 0.001f) /
                                                         (m_cellSize.x + m_spacing.x)));
        cellCountY = m_cellSize.y + m_spacing.y <= 0.0f
                         ? std::numeric_limits<int>::max()
                         : std::max(1, Mathf::FloorToInt((height - static_cast<float>(m_padding.vertical()) + m_spacing.y + 0.001f) /
                                                         (m_cellSize.y + m_spacing.y)));
    }
    // The corner's value holds two choices: the remainder picks the right side, the quotient the
    // bottom. LowerLeft, 2, gives 0 and 1.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts only the columns and rows in use, so the block is aligned by what it holds: 2
        // children with room for 5 columns make a block of 2 by 1.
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
        // With 3 cells along the main axis, child 5 lands in column 2, row 1 when filling
        // horizontally, and in column 1, row 2 when filling vertically.
        if (startAxis == Axis::Horizontal) {
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Mirrors within the used block, not the whole rectangle: with 3 columns in use, column 0
        // becomes 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(children[static_cast<std::size_t>(i)], 0, start.x + (m_cellSize.x + m_spacing.x) * static_cast<float>(px), m_cellSize.x);
        SetChildAlongAxis(children[static_cast<std::size_t>(i)], 1, start.y + (m_cellSize.y + m_spacing.y) * static_cast<float>(py), m_cellSize.y);
    }
}


void GridLayoutGroup::DescribePart(UiPartRole& role) {
    LayoutGroup::DescribePart(role);
    // As it is, it marks its layout on every change of what it totals; a derived kind may report more.
    if (typeid(*this) == typeid(GridLayoutGroup)) role.marksLayoutChanges = true;
}

}  // namespace platform
