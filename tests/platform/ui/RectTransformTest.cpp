/*
 * Checks the arithmetic that ties anchors, pivot, size delta and anchored position to rectangles
 * and to local and world positions, and how a canvas scaler changes the units it is done in. Most
 * tests start from the fixture's 800 x 600 canvas, whose centre is at (400, 300) in world space.
 * Setters on a rectangle are read back at once, with no frame in between, while scaler settings
 * and screen changes are followed by t.Step before the canvas is read. The two tables feed
 * parameterised tests, one for rectangles and one for scale factors.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/device/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"

namespace platform::uitest {
namespace {

// One row of the table: five layout values that go in, then the two results. The rectangle is
// relative to the element's own pivot, and the local position is that pivot seen from the parent's
// pivot.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect rect;
    Vector2 localPosition;
};

class RectLayout : public UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

// Parent: the 800 x 600 canvas, pivot in its centre, so its rectangle is (-400, -300, 800, 600).
TEST_P(RectLayout, RectAndLocalPositionFollowFromAnchorsPivotAndSize) {
    const LayoutCase& c = GetParam();
    RectTransform* rt = RectTransform::Create(c.name, canvasRect());
    rt->anchorMin(c.anchorMin);
    rt->anchorMax(c.anchorMax);
    rt->pivot(c.pivot);
    rt->sizeDelta(c.sizeDelta);
    rt->anchoredPosition(c.anchoredPosition);
    ExpectRect(rt->rect(), c.rect.x, c.rect.y, c.rect.width, c.rect.height);
    ExpectVec(rt->localPosition(), c.localPosition.x, c.localPosition.y);
    // The world position is the canvas centre (400, 300) plus the local position.
    ExpectVec(rt->position(), 400 + c.localPosition.x, 300 + c.localPosition.y);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayout,
    ::testing::Values(
        LayoutCase{"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {0, 0}},
        LayoutCase{"bottomLeft", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0, 100, 50}, {-390, -280}},
        LayoutCase{"topRight", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {-50, -50, 50, 50}, {395, 295}},
        LayoutCase{"stretchInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-390, -280, 780, 560}, {0, 0}},
        LayoutCase{"stretchWidth", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 10}, {-100, 30}, {-350, 0, 700, 30}, {0, 10}},
        LayoutCase{"partialStretchOffPivot", {0.2f, 0.4f}, {0.6f, 0.4f}, {0.25f, 0.75f}, {3, 4}, {10, 20},
                   {-82.5f, -15, 330, 20}, {-157, -56}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, OffsetsReadAndWriteTheCornersAgainstTheAnchors) {
    RectTransform* rt = RectTransform::Create("panel", canvasRect());
    rt->anchorMin({0, 0});
    rt->anchorMax({1, 1});
    rt->sizeDelta({-20, -40});
    // The offsets are the lower left and upper right corners measured from their anchors. Being 20
    // narrower and 40 lower about a centred pivot moves each corner in by (10, 20).
    ExpectVec(rt->offsetMin(), 10, 20);
    ExpectVec(rt->offsetMax(), -10, -20);
    // Writing one offset leaves the opposite corner in place, so both size delta and anchored
    // position have to change with it.
    rt->offsetMin({0, 0});
    rt->offsetMax({0, 0});
    ExpectRect(rt->rect(), -400, -300, 800, 600);
    ExpectVec(rt->anchoredPosition(), 0, 0);
    rt->offsetMax({1, 1});  // one unit beyond the upper right corner
    ExpectVec(rt->sizeDelta(), 1, 1);
    ExpectVec(rt->anchoredPosition(), 0.5f, 0.5f);
}

TEST_F(UiFixture, SizeWithCurrentAnchorsAndInsetFromParentEdge) {
    RectTransform* rt = RectTransform::Create("bar", canvasRect());
    rt->anchorMin({0.25f, 0});
    rt->anchorMax({0.75f, 0});
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_FLOAT_EQ(rt->rect().width, 500);
    // The anchors cover half of the 800 wide canvas, and the size delta holds just the difference.
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, 100);  // 400 of the span plus 100

    rt->pivot({0.5f, 0.5f});
    // The pivot is set first because the call works out the anchored position from it; the
    // vertical anchors are both moved to the top edge.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 40);
    EXPECT_EQ(rt->anchorMin().y, 1.0f);
    EXPECT_EQ(rt->anchorMax().y, 1.0f);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, -30);  // -10 - 40 * 0.5
    Vector3 corners[4];
    // Corners run from lower left to upper left, upper right and lower right, so entries 0 and 1
    // share the left side.
    rt->GetWorldCorners(corners);
    EXPECT_FLOAT_EQ(corners[1].y, 590);  // top edge 10 below the screen's top
    EXPECT_FLOAT_EQ(corners[0].y, 550);
}

TEST_F(UiFixture, ChildrenFollowTheirParentsRectangle) {
    RectTransform* panel = Element("panel", nullptr, {0, 0}, {200, 100});
    RectTransform* fill = RectTransform::Create("fill", panel);
    fill->anchorMin({0, 0});
    fill->anchorMax({1, 1});
    fill->sizeDelta({0, 0});
    RectTransform* corner = RectTransform::Create("corner", panel);
    corner->anchorMin({1, 1});
    corner->anchorMax({1, 1});
    corner->sizeDelta({10, 10});
    // The anchor is the panel's upper right corner, half of 200 x 100 away from its centred pivot.
    ExpectVec(corner->localPosition(), 100, 50);

    panel->sizeDelta({400, 300});
    ExpectRect(fill->rect(), -200, -150, 400, 300);
    ExpectVec(corner->localPosition(), 200, 150);
    // A new parent size moves the local position, while the stored anchored position is left
    // alone.
    ExpectVec(corner->anchoredPosition(), 0, 0);

    panel->pivot({0, 0});  // the rectangle moves; children stay on its corners
    // Local positions are measured from the parent's pivot, now its lower left corner, so the
    // upper right one is the full 400 x 300 away.
    ExpectVec(corner->localPosition(), 400, 300);
}

TEST_F(UiFixture, MovingTheTransformRederivesTheAnchoredPosition) {
    RectTransform* rt = Element("icon", nullptr, {0, 0}, {50, 50});
    rt->anchorMin({0, 0});
    rt->anchorMax({0, 0});
    ExpectVec(rt->anchoredPosition(), 0, 0);
    ExpectVec(rt->localPosition(), -400, -300);
    rt->position(Vector3(100, 100, 0));  // screen pixels on an overlay canvas
    // The anchor sits at the world origin, the lower left of the screen, so anchored and world
    // position agree here.
    ExpectVec(rt->anchoredPosition(), 100, 100);
    rt->localPosition(Vector3(-390, -290, 5));
    // The anchor lies at (-400, -300) in the canvas, so -390 + 400 and -290 + 300 give 10 each; z
    // passes through unchanged.
    ExpectVec(rt->anchoredPosition(), 10, 10);
    EXPECT_FLOAT_EQ(rt->anchoredPosition3D().z, 5);
}

TEST_F(UiFixture, ReparentingKeepsTheWorldPositionOrTheLocalOne) {
    RectTransform* a = Element("a", nullptr, {-200, 0}, {100, 100});
    RectTransform* b = Element("b", nullptr, {200, 0}, {100, 100});
    RectTransform* item = Element("item", a, {10, 0}, {20, 20});
    EXPECT_FLOAT_EQ(item->position().x, 210);
    // The item stays at world x 210 while its new parent sits at 400 + 200 = 600, so the anchored
    // x becomes 210 - 600 = -390.
    item->SetParent(b, true);
    EXPECT_FLOAT_EQ(item->position().x, 210);
    ExpectVec(item->anchoredPosition(), -390, 0);
    item->SetParent(a, false);
    ExpectVec(item->anchoredPosition(), -390, 0);
    // This time -390 is kept and the world position gives way: a is at 200, and 200 - 390 = -190.
    EXPECT_FLOAT_EQ(item->position().x, -190);
}

// Without the world position kept, an element moved to a parent of another size stays where its
// layout values put it in the new parent: the same anchored position and size delta.
TEST_F(UiFixture, ReparentingWithoutTheWorldPositionKeepsTheLayoutValues) {
    RectTransform* small = Element("small", nullptr, {-200, 0}, {100, 100});
    RectTransform* large = Element("large", nullptr, {200, 0}, {300, 200});
    RectTransform* corner = Element("corner", small, {10, 20}, {30, 30});
    corner->anchorMin({0, 0});
    corner->anchorMax({0, 0});
    corner->pivot({0, 0});
    RectTransform* fill = Element("fill", small, {0, 0}, {-10, -10});
    fill->anchorMin({0, 0});
    fill->anchorMax({1, 1});

    corner->SetParent(large, false);
    fill->SetParent(large, false);

    ExpectVec(corner->anchoredPosition(), 10, 20);
    ExpectVec(corner->sizeDelta(), 30, 30);
    // The anchor is now the lower left corner of the 300 x 200 parent, at (-150, -100) from its
    // centre.
    ExpectVec(corner->localPosition(), -150 + 10, -100 + 20);
    ExpectVec(fill->anchoredPosition(), 0, 0);
    ExpectVec(fill->sizeDelta(), -10, -10);
    // The stretched child takes on the new parent's size less 10 each way, 290 x 190, centred on
    // its pivot.
    ExpectRect(fill->rect(), -145, -95, 290, 190);
    // A later move of the transform itself still re-derives the anchored position.
    corner->localPosition(Vector3(-100, -50, 0));
    // Distance from the anchor again: -100 + 150 and -50 + 100.
    ExpectVec(corner->anchoredPosition(), 50, 50);
}

TEST_F(UiFixture, AddingAnInterfaceComponentGivesAPlainObjectARectTransform) {
    GameObject* go = GameObject::Create("plain", canvasRect());
    EXPECT_EQ(dynamic_cast<RectTransform*>(go->transform()), nullptr);
    go->AddComponent<CanvasGroup>();
    // The object's transform is replaced by the call, so it has to be fetched again; a pointer
    // taken before would not be the new one. The parent is carried over.
    ASSERT_NE(dynamic_cast<RectTransform*>(go->transform()), nullptr);
    EXPECT_EQ(go->transform()->parent(), canvasRect());
    GameObject* byName = GameObject::Create("data", canvasRect());
    EXPECT_NE(byName->AddComponent("RectTransform"), nullptr);
    EXPECT_NE(dynamic_cast<RectTransform*>(byName->transform()), nullptr);
}

// The match value counts for MatchWidthOrHeight; the Expand and Shrink rows leave it at 0. The
// last field is the canvas scale expected for that screen.
struct ScalerCase {
    const char* name;
    CanvasScaler::ScreenMatchMode mode;
    float match;
    int screenW, screenH;
    float scale;
};

class ScalerTable : public UiFixture, public ::testing::WithParamInterface<ScalerCase> {};

// Reference resolution 800 x 600.
TEST_P(ScalerTable, ScaleWithScreenSizeFitsTheReferenceResolution) {
    const ScalerCase& c = GetParam();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {800, 600};
    scaler->screenMatchMode = c.mode;
    scaler->matchWidthOrHeight = c.match;
    testing::SetScreenSize(c.screenW, c.screenH);
    t.Step();
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    // The canvas shrinks in its own units by the factor it is scaled up by, so its world corners
    // still land on the screen's edges.
    EXPECT_NEAR(canvasRect()->rect().width, c.screenW / c.scale, 1e-2f);
    EXPECT_NEAR(canvasRect()->rect().height, c.screenH / c.scale, 1e-2f);
    EXPECT_NEAR(canvasRect()->localScale().x, c.scale, 1e-4f);
    Vector3 corners[4];
    canvasRect()->GetWorldCorners(corners);
    EXPECT_NEAR(corners[2].x, static_cast<float>(c.screenW), 1e-2f);
    EXPECT_NEAR(corners[2].y, static_cast<float>(c.screenH), 1e-2f);
}

using MM = CanvasScaler::ScreenMatchMode;
// For 1600 x 600 the width ratio is 2 and the height ratio 1. Halfway between them is taken on a
// logarithmic scale, giving the square root of 2 rather than 1.5. Expand takes the smaller ratio
// and Shrink the larger one. The phone matches height alone: 1080 / 600 = 1.8.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScalerTable,
    ::testing::Values(ScalerCase{"same", MM::MatchWidthOrHeight, 0, 800, 600, 1},
                      ScalerCase{"double", MM::MatchWidthOrHeight, 0.5f, 1600, 1200, 2},
                      ScalerCase{"wideMatchWidth", MM::MatchWidthOrHeight, 0, 1600, 600, 2},
                      ScalerCase{"wideMatchHeight", MM::MatchWidthOrHeight, 1, 1600, 600, 1},
                      ScalerCase{"wideHalfway", MM::MatchWidthOrHeight, 0.5f, 1600, 600, 1.41421356f},
                      ScalerCase{"phoneLandscape", MM::MatchWidthOrHeight, 1, 2340, 1080, 1.8f},
                      ScalerCase{"wideExpand", MM::Expand, 0, 1600, 600, 1},
                      ScalerCase{"wideShrink", MM::Shrink, 0, 1600, 600, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, ConstantScalersAndScreenChanges) {
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->scaleFactor = 2;
    t.Step();
    ExpectRect(canvasRect()->rect(), -200, -150, 400, 300);
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPhysicalSize;
    testing::SetScreenDpi(144);
    t.Step();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);  // 144 dpi / 72 points per inch
    Screen::orientation(ScreenOrientation::Portrait);
    t.Step();
    // Portrait swaps the screen to 600 x 800, and the scale of 2 halves both sides.
    ExpectRect(canvasRect()->rect(), -150, -200, 300, 400);
    scaler->enabled(false);
    // Disabling the scaler puts the scale back to 1 at once, with no step in between.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
}

}  // namespace
}  // namespace platform::uitest
