/*
 * Checks a text console that wraps, colours and keeps the messages appended to it. Append splits
 * its input at line feeds and cuts each part at a character limit worked out from the area's width
 * and the font size. The lines of the latest call are in nowMessage, while messages gathers the
 * lines of all calls until ClearMessage. Tests that change the width or the font step a frame
 * before they rely on the new limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "ui/PiecesFixture.h"
#include "ui/scroll/ScrollableText.h"

using namespace platform;

namespace pieces_test {
namespace {

// A console 100 wide in a font of size 10: ten characters a line.
class ConsoleTest : public PiecesFixture {
protected:
    ScrollableText* console = nullptr;
    Text* text = nullptr;

    void SetUp() override {
        PiecesFixture::SetUp();
        RectTransform* rt = Element("Console", nullptr, {0, 0}, {100, 50});
        text = Add<Text>(rt);
        text->fontSize(10);
        console = Add<ScrollableText>(rt);
        console->textCompoment = text;
    }
    // The markup expected when Append gets no colour: opaque white, with alpha as the last pair of
    // digits.
    static std::string White(const std::string& line) { return "<color=#FFFFFFFF>" + line + "</color>"; }
};

TEST_F(ConsoleTest, LongLinesWrapAtTheWidthWithIndentedContinuations) {
    t.Step();
    ASSERT_EQ(console->widthCharLimit, 10);
    // 25 letters at ten a line split into 10, 10 and 5. The four-space indent comes on top of the
    // limit, so a continuation can be 14 characters long.
    console->Append("abcdefghijklmnopqrstuvwxy");
    EXPECT_EQ(console->nowMessage,
              (std::vector<std::string>{White("abcdefghij"), White("    klmnopqrst"), White("    uvwxy")}));
    // Each line is preceded by its line feed, so the shown text starts with one.
    EXPECT_EQ(text->text(), "\n" + White("abcdefghij") + "\n" + White("    klmnopqrst") + "\n" + White("    uvwxy"));
}

TEST_F(ConsoleTest, LineFeedsSplitAndEmptyLinesAddNothing) {
    t.Step();
    // Trailing spaces are cut off first, so a line made only of spaces counts as empty and is
    // dropped too.
    console->Append("first   \n\n   \nsecond", Color(1, 0, 0, 1));
    EXPECT_EQ(console->nowMessage,
              (std::vector<std::string>{"<color=#FF0000FF>first</color>", "<color=#FF0000FF>second</color>"}));
    // An append with nothing in it still replaces nowMessage, which is why the two lines from
    // before are gone.
    console->Append("");
    EXPECT_TRUE(console->nowMessage.empty());
    EXPECT_EQ(ScrollableText::GetColorHexString(Color(0, 0, 1, 0)), "#0000FF00");
}

TEST_F(ConsoleTest, BeforeTheFirstFrameItMeasuresAndANarrowAreaStillEnds) {
    console->Append("abcdefghijkl");
    EXPECT_EQ(console->nowMessage.size(), 2u) << "measured on the spot: ten a line";

    // A width of 5 with a font of 10 gives a limit of 0. Cutting off 0 characters at a time would
    // never finish, so one character a line is taken instead.
    text->rectTransform()->sizeDelta({5, 50});
    t.Step();
    EXPECT_EQ(console->widthCharLimit, 0);
    console->Append("abc");
    EXPECT_EQ(console->nowMessage, (std::vector<std::string>{White("a"), White("    b"), White("    c")}));

    text->fontSize(0);
    t.Step();
    console->Append("xy");
    EXPECT_EQ(console->nowMessage.size(), 2u) << "no font size: one character a line, no division by it";
}

TEST_F(ConsoleTest, LinesAreNeverDroppedAndTheAreaGrowsPastAPage) {
    Scrollbar* bar = Add<Scrollbar>(Element("Bar", nullptr, {0, 0}, {10, 100}));
    console->scrollbar = bar;
    t.Step();
    EXPECT_EQ(text->rectTransform()->rect().height, 100.0f) << "a page of ten lines";
    for (int i = 0; i < 50; ++i) console->Append(std::to_string(i) + "--> line");
    EXPECT_EQ(console->messages.size(), 50u);
    EXPECT_EQ(console->messages.front(), White("0--> line"));
    // 50 lines at a font size of 10 need 500, more than the page of 100.
    EXPECT_EQ(text->rectTransform()->rect().height, 500.0f);
    // Moved away from 1 so that the return to 1 after ClearMessage can be seen.
    bar->value(0.0f);
    console->ClearMessage();
    EXPECT_TRUE(console->messages.empty());
    EXPECT_EQ(text->text(), "");
    EXPECT_EQ(bar->value(), 1.0f);
    EXPECT_EQ(text->rectTransform()->rect().height, 100.0f);
}

}  // namespace
}  // namespace pieces_test
