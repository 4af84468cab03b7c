// The scroll view's header comes first and alone: it must bring what its members need (the
// scroll bars it holds handles to), so a file that uses a scroll view needs no other include.
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "UiFixture.h"

namespace platform::uitest {
namespace {

TEST_F(UiFixture, ScrollRectHeaderStandsAlone) {
    RectTransform* view = Element("view", nullptr, {0, 0}, {100, 100});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->horizontalScrollbar(), nullptr);
    EXPECT_EQ(scroll->verticalScrollbar(), nullptr);
}

}  // namespace
}  // namespace platform::uitest
