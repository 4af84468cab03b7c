// Layouts keep what elements reported between reads; these cases check that every kind of change
// reaches the next layout all the same.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UiFixture.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace platform::uitest {
namespace {

// A row of two cells sized by their layout elements: a (an image and an element preferring 100)
// and b (an element preferring 50), laid out once before each change.
class LayoutChange : public UiFixture {
public:
    RectTransform* row = nullptr;
    HorizontalLayoutGroup* group = nullptr;
    RectTransform* a = nullptr;
    RectTransform* b = nullptr;
    Image* image = nullptr;
    LayoutElement* element = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        row = Element("row", nullptr, {0, 0}, {400, 100});
        group = Add<HorizontalLayoutGroup>(row);
        group->childForceExpandWidth = false;
        a = RectTransform::Create("a", row);
        image = Add<Image>(a);
        element = Add<LayoutElement>(a);
        element->preferredWidth(100);
        b = RectTransform::Create("b", row);
        Add<LayoutElement>(b)->preferredWidth(50);
        t.Step();
        ASSERT_FLOAT_EQ(a->sizeDelta().x, 100);
    }
    // Where b starts: right after a, unless a left the layout.
    float bLeft() const { return b->anchoredPosition().x - b->sizeDelta().x * 0.5f; }
    Sprite* MakeSprite(int w, int h) {
        return Sprite::Create(Texture2D::Create(w, h), Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), {0.5f, 0.5f});
    }
    void Step() { t.Step(); }
    LayoutElement* AddElement() { return Add<LayoutElement>(a); }
};

struct ChangeCase {
    std::string name;
    std::function<void(LayoutChange&)> change;
    float aWidth;
    float bLeft;
};

class LayoutChangeTable : public LayoutChange, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(LayoutChangeTable, TheNextLayoutSeesTheChange) {
    GetParam().change(*this);
    t.Step();
    EXPECT_FLOAT_EQ(a->sizeDelta().x, GetParam().aWidth);
    EXPECT_FLOAT_EQ(bLeft(), GetParam().bLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LayoutChangeTable,
    ::testing::Values(
        ChangeCase{"PreferredWidthSet", [](LayoutChange& f) { f.element->preferredWidth(150); }, 150, 150},
        // The image (no sprite: nothing preferred) is all that is left.
        ChangeCase{"ElementDisabled", [](LayoutChange& f) { f.element->enabled(false); }, 0, 0},
        ChangeCase{"ElementRemoved", [](LayoutChange& f) { Object::DestroyImmediate(f.element); }, 0, 0},
        ChangeCase{"ElementOfHigherPriorityAdded",
                   [](LayoutChange& f) {
                       auto* strong = f.AddElement();
                       strong->layoutPriority(2);
                       strong->preferredWidth(70);
                   },
                   70, 70},
        ChangeCase{"ChangedWhileDisabledThenEnabled",
                   [](LayoutChange& f) {
                       f.element->enabled(false);
                       f.Step();
                       f.element->preferredWidth(150);
                       f.element->enabled(true);
                   },
                   150, 150},
        ChangeCase{"ChangedWhileItsObjectIsInactive",
                   [](LayoutChange& f) {
                       f.a->gameObject()->SetActive(false);
                       f.Step();
                       f.element->preferredWidth(150);
                       f.Step();
                       f.a->gameObject()->SetActive(true);
                   },
                   150, 150},
        // Out of the layout: a keeps its size, b moves to the start.
        ChangeCase{"ElementIgnoresLayout", [](LayoutChange& f) { f.element->ignoreLayout(true); }, 100, 0},
        ChangeCase{"SpriteGivenToTheImage",
                   [](LayoutChange& f) {
                       f.element->preferredWidth(-1);
                       f.Step();
                       f.image->sprite(f.MakeSprite(64, 32));
                   },
                   64, 64},
        ChangeCase{"SpriteTakenFromTheImage",
                   [](LayoutChange& f) {
                       f.element->preferredWidth(-1);
                       f.image->sprite(f.MakeSprite(64, 32));
                       f.Step();
                       f.image->sprite(nullptr);
                   },
                   0, 0}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

// A group inside a group: the outer one sizes the inner one by the totals it reported.
TEST_F(LayoutChange, NestedGroupReportsNewTotalsToTheGroupAbove) {
    RectTransform* column = Element("column", nullptr, {0, 0}, {400, 300});
    auto* outer = Add<VerticalLayoutGroup>(column);
    outer->childForceExpandWidth = false;
    outer->childForceExpandHeight = false;
    row->SetParent(column, false);
    t.Step();
    EXPECT_FLOAT_EQ(row->sizeDelta().x, 150);
    element->preferredWidth(30);
    t.Step();
    EXPECT_FLOAT_EQ(row->sizeDelta().x, 80);
    b->gameObject()->SetActive(false);
    t.Step();
    EXPECT_FLOAT_EQ(row->sizeDelta().x, 30);
}

// Sizes that come from code, not stored values: a derived element is read every time.
class ComputedWidth : public LayoutElement {
    PLATFORM_OBJECT(ComputedWidth, LayoutElement)
public:
    float width = 40;
    int calculated = 0;
    int resized = 0;
    float preferredWidth() const override { return width; }
    void CalculateLayoutInputHorizontal() override { ++calculated; }
    void OnRectTransformDimensionsChange() override { ++resized; }
};

TEST_F(LayoutChange, DerivedElementsAreAskedAndToldEveryTime) {
    Object::DestroyImmediate(element);
    auto* computed = Add<ComputedWidth>(a);
    t.Step();
    EXPECT_FLOAT_EQ(a->sizeDelta().x, 40);
    const int calculated = computed->calculated;
    EXPECT_GT(calculated, 0);
    EXPECT_GT(computed->resized, 0);
    // Nothing marks the layout; the next rebuild (the row resized) must still read the new width.
    computed->width = 90;
    row->sizeDelta({380, 100});
    t.Step();
    EXPECT_FLOAT_EQ(a->sizeDelta().x, 90);
    EXPECT_GT(computed->calculated, calculated);
}

// A controller that runs before the group on the same object and changes a child on the way.
class Retuner : public UIBehaviour, public ILayoutSelfController {
    PLATFORM_OBJECT(Retuner, UIBehaviour)
public:
    LayoutElement* target = nullptr;
    float width = 0;
    void SetLayoutHorizontal() override {
        if (target != nullptr) target->preferredWidth(width);
    }
    void SetLayoutVertical() override {}
};

TEST_F(LayoutChange, ChangeMadeDuringTheRebuildIsPlacedByTheSameRebuild) {
    auto* retuner = Add<Retuner>(row);
    retuner->target = element;
    retuner->width = 120;
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // The totals were taken before the change, the placement reads the element afresh.
    EXPECT_FLOAT_EQ(a->sizeDelta().x, 120);
    EXPECT_FLOAT_EQ(bLeft(), 120);
}

}  // namespace
}  // namespace platform::uitest
