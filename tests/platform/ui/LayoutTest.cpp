/*
 * Checks the sizes and positions that row, column and grid groups give their children. The tests
 * build a small tree, let a layout pass run and compare the children with sums written out by
 * hand. The pass comes either from t.Step, which rebuilds marked layouts, or from LayoutRebuilder
 * when the result is wanted at once. Expected positions are those of a child's centre measured
 * from the group's upper left corner, so y values are negative going down.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace platform::uitest {
namespace {

class LayoutTest : public UiFixture {
protected:
    // A value of -1 leaves that width unset; such a child adds nothing to the group's minimum and
    // takes no share of the surplus.
    RectTransform* Child(RectTransform* parent, const char* name, float minW, float prefW, float flexW) {
        RectTransform* rt = RectTransform::Create(name, parent);
        auto* le = Add<LayoutElement>(rt);
        le->minWidth(minW);
        le->preferredWidth(prefW);
        le->flexibleWidth(flexW);
        return rt;
    }
};

TEST_F(LayoutTest, HorizontalGroupSharesSurplusByFlexibleWidthAndFillsHeight) {
    RectTransform* row = Element("row", nullptr, {0, 0}, {400, 100});
    auto* group = Add<HorizontalLayoutGroup>(row);
    group->padding({10, 10, 5, 5});
    group->spacing(10);
    group->childForceExpandWidth = false;
    RectTransform* a = Child(row, "a", -1, 100, -1);
    RectTransform* b = Child(row, "b", 50, 80, 1);
    RectTransform* c = Child(row, "c", 30, 30, -1);
    t.Step();  // layouts are rebuilt before drawing
    // Preferred 100 + 80 + 30 + 2 * 10 + 20 = 250; the 150 left go to b, the only flexible one.
    EXPECT_FLOAT_EQ(group->preferredWidth(), 250);
    // Minimum widths 0 + 50 + 30, plus 20 spacing and 20 padding; a has no minimum and counts as
    // 0.
    EXPECT_FLOAT_EQ(group->minWidth(), 120);
    // Heights are 100 less the padding of 5 above and below, since the group stretches its
    // children across the row.
    ExpectVec(a->sizeDelta(), 100, 90);
    ExpectVec(b->sizeDelta(), 230, 90);
    ExpectVec(c->sizeDelta(), 30, 90);
    ExpectVec(a->anchoredPosition(), 10 + 50, -5 - 45);
    ExpectVec(b->anchoredPosition(), 120 + 115, -50);
    ExpectVec(c->anchoredPosition(), 360 + 15, -50);

    // Less room than preferred: sizes move from preferred toward minimum.
    row->sizeDelta({185, 100});  // 20 padding + 20 spacing + 145, half way from 80 to 210
    t.Step();
    // The same fraction applies to each child: a is half way from 0 to 100, b from 50 to 80, and c
    // cannot shrink because its minimum equals its preferred width.
    EXPECT_NEAR(a->sizeDelta().x, 50, 1e-3f);
    EXPECT_NEAR(b->sizeDelta().x, 65, 1e-3f);
    EXPECT_NEAR(c->sizeDelta().x, 30, 1e-3f);
}

TEST_F(LayoutTest, VerticalGroupWithoutSizeControlAlignsChildrenByTheirOwnSize) {
    RectTransform* column = Element("column", nullptr, {0, 0}, {200, 300});
    auto* group = Add<VerticalLayoutGroup>(column);
    group->spacing(5);
    // Without size control the group only places the children, and their own size deltas stay as
    // set below.
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->childAlignment(TextAnchor::LowerRight);
    RectTransform* first = RectTransform::Create("first", column);
    first->sizeDelta({80, 50});
    RectTransform* second = RectTransform::Create("second", column);
    second->sizeDelta({120, 100});
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    // 155 tall in all, pushed down by the 145 left over; each pushed right by its own slack.
    ExpectVec(first->anchoredPosition(), 120 + 40, -145 - 25);
    ExpectVec(second->anchoredPosition(), 80 + 60, -200 - 50);
    ExpectVec(second->sizeDelta(), 120, 100);

    // An inactive child and one that ignores the layout both drop out, and the list of children is
    // refreshed by the rebuild.
    second->gameObject()->SetActive(false);
    first->gameObject()->AddComponent<LayoutElement>()->ignoreLayout(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    EXPECT_TRUE(group->rectChildren().empty());
}

TEST_F(LayoutTest, GridPlacesCellsFromItsStartCornerAndReportsItsHeight) {
    RectTransform* grid = Element("grid", nullptr, {0, 0}, {320, 400});
    // With the pivot on the top edge, the height set by the fitter grows downward.
    grid->pivot({0.5f, 1});
    auto* g = Add<GridLayoutGroup>(grid);
    g->cellSize({100, 50});
    g->spacing({10, 10});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(RectTransform::Create("cell" + std::to_string(i), grid));
    auto* fitter = Add<ContentSizeFitter>(grid);
    fitter->verticalFit(ContentSizeFitter::FitMode::PreferredSize);
    t.Step();
    // Three per row (floor(330 / 110)), three rows: 3 * 50 + 2 * 10 = 170 tall.
    EXPECT_FLOAT_EQ(grid->rect().height, 170);
    ExpectVec(cells[4]->sizeDelta(), 100, 50);
    // Cell 4 is column 1 of row 1: 1 * (100 + 10) across and 1 * (50 + 10) down, plus half a cell.
    ExpectVec(cells[4]->anchoredPosition(), 110 + 50, -60 - 25);
    ExpectVec(cells[6]->anchoredPosition(), 0 + 50, -120 - 25);

    g->startCorner = GridLayoutGroup::Corner::LowerRight;
    // The start corner is a plain field, so the layout has to be marked by hand or the step would
    // not rebuild it.
    g->SetDirty();
    t.Step();
    // Filling from the lower right puts cell 0 in column 2 of row 2, where the last cell of a full
    // grid would be.
    ExpectVec(cells[0]->anchoredPosition(), 220 + 50, -120 - 25);

    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount(2);
    t.Step();
    // Seven cells in two columns need four rows, the last one half full.
    EXPECT_FLOAT_EQ(grid->rect().height, 4 * 50 + 3 * 10);
}

TEST_F(LayoutTest, NestedGroupsWithFittersAndImagesSizeFromTheInsideOut) {
    RectTransform* panel = Element("panel", nullptr, {0, 0}, {10, 10});
    auto* column = Add<VerticalLayoutGroup>(panel);
    column->padding({10, 10, 10, 10});
    column->spacing(4);
    column->childForceExpandHeight = false;
    auto* fit = Add<ContentSizeFitter>(panel);
    fit->horizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fit->verticalFit(ContentSizeFitter::FitMode::PreferredSize);

    RectTransform* row = RectTransform::Create("row", panel);
    auto* h = Add<HorizontalLayoutGroup>(row);
    h->spacing(5);
    for (int i = 0; i < 3; ++i) Child(row, "item", -1, 50, -1);
    RectTransform* icon = RectTransform::Create("icon", panel);
    Texture2D* tex = Texture2D::Create(64, 32);
    Add<Image>(icon)->sprite(Sprite::Create(tex, Rect(0, 0, 64, 32), {0.5f, 0.5f}));
    t.Step();
    // Row: 3 * 50 + 2 * 5 = 160 wide; the icon reports its sprite, 64 x 32.
    EXPECT_FLOAT_EQ(row->rect().width, 160);
    EXPECT_FLOAT_EQ(panel->rect().width, 160 + 20);
    // The row adds 0 because its items state no height; the rest is padding, the spacing of 4 and
    // the 32 tall icon.
    EXPECT_FLOAT_EQ(panel->rect().height, 10 + 0 + 4 + 32 + 10);
    EXPECT_FLOAT_EQ(icon->rect().width, 160) << "stretched across the column (force expand width)";
}

}  // namespace
}  // namespace platform::uitest
