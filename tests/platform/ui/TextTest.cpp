/*
 * Checks how text is measured, wrapped, truncated and fitted to a box, and how an input field
 * turns keystrokes into text and events. The text tests compare measurements with each other or
 * with the font's own metrics, and expect exact widths where the font has no face. The input tests
 * share a field wired to a label and a placeholder, with listeners that record finished edits and
 * count changes. Typed characters reach the field only after a click has focused it.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include <filesystem>

#include "platform/render/AssetStore.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace platform::uitest {
namespace {

class TextTest : public UiFixture {
protected:
    // Tests read sizes from the returned text without stepping a frame, so the measuring calls
    // have to work on demand.
    Text* MakeText(const std::string& s, Vector2 size, int fontSize = 20) {
        RectTransform* rt = Element("label", nullptr, {0, 0}, size);
        auto* txt = Add<Text>(rt);
        txt->fontSize(fontSize);
        txt->text(s);
        return txt;
    }
};

TEST_F(TextTest, PreferredSizeComesFromTheFontsMetrics) {
    Text* txt = MakeText("Truck parking", {1000, 100});
    const float w = txt->preferredWidth();
    EXPECT_GT(w, 0.0f);
    txt->fontSize(40);
    // The tolerance of a tenth of the width leaves room for advances that do not scale exactly
    // with the font size.
    EXPECT_NEAR(txt->preferredWidth(), 2 * w, 0.1f * w) << "twice the size, about twice as wide";
    txt->text("iiiiii");
    const float narrow = txt->preferredWidth();
    txt->text("WWWWWW");
    EXPECT_GT(txt->preferredWidth(), 1.5f * narrow) << "proportional glyph advances, not fixed ones";
    // Tags must add neither characters nor width, so the same words with and without markup have
    // to measure equal.
    txt->text("<b>Hi</b> <color=#FF0000FF>there</color>");
    const float tagged = txt->preferredWidth();
    txt->text("Hi there");
    EXPECT_FLOAT_EQ(txt->preferredWidth(), tagged) << "markup takes no room";
    txt->supportRichText = false;
    txt->text("<b>Hi</b>");
    // With rich text off the tags are ordinary characters: nine glyphs instead of two. Three
    // advances of H is a bound that the bare word stays under and the full string passes.
    EXPECT_GT(txt->preferredWidth(), txt->font()->Advance(U'H', 40) * 3);
    // The default font has a face exactly when its file is present, so this holds on machines with
    // and without the file.
    EXPECT_EQ(Font::GetDefault()->hasFace(), std::filesystem::exists(Font::kDefaultFontPath));
}

TEST_F(TextTest, WrappingBreaksAtWordsAndTruncatesBelowTheBox) {
    // The box is far taller than the text needs, so only its width of 120 shapes the lines.
    Text* txt = MakeText("one two three four five six seven", {120, 1000});
    TextLayoutResult r = txt->Layout();
    ASSERT_GT(r.lines.size(), 1u);
    for (const auto& line : r.lines) {
        EXPECT_LE(line.width, 120.0f + 1e-3f);
        EXPECT_FALSE(line.text.empty());
        // The space at which a line breaks belongs to neither line, otherwise it would show up at
        // the end here.
        EXPECT_NE(line.text.back(), U' ');
    }
    const float lineHeight = txt->font()->LineHeight(20);
    EXPECT_NEAR(txt->preferredHeight(), lineHeight * static_cast<float>(r.lines.size()), 1e-3f);

    // Room for two whole lines and one spare unit: rounding cannot push the second line out, and a
    // third does not fit.
    txt->rectTransform()->sizeDelta({120, lineHeight * 2 + 1});
    r = txt->Layout();
    EXPECT_EQ(r.lines.size(), 2u);
    EXPECT_TRUE(r.truncated);
    txt->verticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_GT(txt->Layout().lines.size(), 2u);
    // The text has no line break of its own, so once wrapping is off it has to come out as a
    // single line.
    txt->horizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(txt->Layout().lines.size(), 1u);

    txt->text("Supercalifragilistic");
    txt->horizontalOverflow(HorizontalWrapMode::Wrap);
    txt->rectTransform()->sizeDelta({60, 1000});
    for (const auto& line : txt->Layout().lines) EXPECT_LE(line.width, 60.0f + 1e-3f) << "a long word breaks between letters";
}

TEST_F(TextTest, BestFitChoosesTheLargestSizeThatFits) {
    Text* txt = MakeText("Level complete", {400, 100});
    txt->resizeTextForBestFit(true);
    txt->resizeTextMinSize = 10;
    txt->resizeTextMaxSize = 40;
    // The size of 20 set at creation plays no part: the text fits at the maximum, so the maximum
    // is used.
    EXPECT_EQ(txt->fontSizeUsedForBestFit(), 40);
    txt->rectTransform()->sizeDelta({100, 100});
    int small = txt->fontSizeUsedForBestFit();
    EXPECT_LT(small, 40);
    EXPECT_GE(small, 10);
    // Generates the text again with best fit off and the size fixed one higher, to prove that the
    // chosen size is the largest and not just one that fits. Vertical overflow keeps the lines
    // that truncation would drop, so the excess height can be seen.
    TextGenerationSettings s = txt->GetGenerationSettings({100, 100});
    s.resizeTextForBestFit = false;
    s.fontSize = small + 1;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    TextLayoutResult bigger = TextGenerator::Generate(txt->text(), s);
    EXPECT_TRUE(bigger.height > 100 || bigger.width > 100) << "one size up no longer fits";
    // Nothing fits in 5 x 5. The search still answers with the minimum and lets the text exceed
    // the box.
    txt->rectTransform()->sizeDelta({5, 5});
    EXPECT_EQ(txt->fontSizeUsedForBestFit(), 10) << "never below the minimum";
}

TEST_F(TextTest, FixedMetricsWithoutAFontFile) {
    // The unique_ptr moves into the store, which owns the font from here on. The test and the text
    // only hold a plain pointer to it.
    Font* fallback = AssetStore::Current().Adopt(std::make_unique<Font>());
    Text* txt = MakeText("abcd", {500, 100});
    txt->font(fallback);
    EXPECT_FALSE(fallback->hasFace());
    // Without a face each of these letters advances by 0.55 of the font size and a line is 1.164
    // of it high: 4 * 11 = 44 wide and 23.28 high at size 20.
    EXPECT_FLOAT_EQ(txt->preferredWidth(), 4 * 0.55f * 20);
    EXPECT_FLOAT_EQ(txt->preferredHeight(), 1.164f * 20);
}

TEST_F(TextTest, TextSizesALayoutThroughItsFitter) {
    Text* txt = MakeText("Hello", {10, 10});
    auto* fit = Add<ContentSizeFitter>(txt->rectTransform());
    fit->horizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    // The fitter does its work during the frame, so the rect is read after the step. The later
    // text change must reach the layout the same way, without anyone touching the fitter.
    t.Step();
    EXPECT_NEAR(txt->rectTransform()->rect().width, txt->preferredWidth(), 1e-3f);
    const float before = txt->rectTransform()->rect().width;
    txt->text("Hello, driver");
    t.Step();
    EXPECT_GT(txt->rectTransform()->rect().width, before);
}

class InputFieldTest : public UiFixture {
protected:
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> ended;
    int changes = 0;

    void SetUp() override {
        UiFixture::SetUp();
        RectTransform* rt = Element("field", nullptr, {0, 0}, {300, 40});
        Add<Image>(rt);
        field = Add<InputField>(rt);
        label = Add<Text>(Element("text", rt, {0, 0}, {300, 40}));
        hint = Add<Text>(Element("placeholder", rt, {0, 0}, {300, 40}));
        // Both texts cover the field completely. They are taken out of raycasts so that a click
        // lands on the field and not on them.
        label->raycastTarget = hint->raycastTarget = false;
        hint->text("Level number");
        field->textComponent = label;
        field->placeholder = hint;
        field->onEndEdit.AddListener([this](std::string s) { ended.push_back(s); });
        field->onValueChanged.AddListener([this](std::string) { ++changes; });
    }
    // The listeners write into this fixture, which goes before the world does.
    void TearDown() override {
        field->onEndEdit.RemoveAllListeners();
        field->onValueChanged.RemoveAllListeners();
    }
    void Type(const std::string& s) {
        testing::TypeText(s);
        t.Step();
    }
    // Press and release get a frame each, so the field sees the key go down and a later press of
    // the same key counts as new.
    void Key(KeyCode k) {
        testing::PressKey(k);
        t.Step();
        testing::ReleaseKey(k);
        t.Step();
    }
};

TEST_F(InputFieldTest, ClickFocusesTypingEditsAndReturnEnds) {
    Type("ignored");
    EXPECT_EQ(field->text(), "");
    Click({400, 300});
    EXPECT_TRUE(field->isFocused());
    Type("12");
    Type("3");
    EXPECT_EQ(field->text(), "123");
    EXPECT_EQ(label->text(), "123");
    EXPECT_FALSE(hint->enabled());
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "12");
    Key(KeyCode::Home);
    // Home put the caret at the front, so the 9 lands before the 12.
    Type("9");
    EXPECT_EQ(field->text(), "912");
    // Changes count per character, not per frame: 1, 2, 3, the backspace and the 9 make five,
    // although "12" arrived in one step. The text typed before the focus and the Home key add
    // nothing.
    EXPECT_EQ(changes, 5);
    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"912"}));
}

TEST_F(InputFieldTest, EscapeRestoresAndClickingElsewhereEnds) {
    field->text("5");
    Click({400, 300});
    Type("55");
    Key(KeyCode::Escape);
    // Escape brings back the text from before the edit. The end event still fires, and it carries
    // the restored "5", not what was typed.
    EXPECT_EQ(field->text(), "5");
    EXPECT_TRUE(field->wasCanceled());
    EXPECT_EQ(ended, (std::vector<std::string>{"5"}));
    Click({400, 300});
    // The new character is added after the old text, so focusing does not select the "5" for
    // replacement.
    Type("7");
    Click({100, 100});  // nothing there: the selection goes, the edit ends
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.back(), "57");
}

TEST_F(InputFieldTest, DisablingAFocusedFieldEndsTheEditWithItsEvent) {
    Click({400, 300});
    Type("42");
    field->gameObject()->SetActive(false);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"42"}));
    field->gameObject()->SetActive(true);
    field->enabled(false);
    EXPECT_EQ(ended.size(), 1u) << "an edit that was not under way does not end again";
}

TEST_F(InputFieldTest, ContentTypesAndLimitFilterCharacters) {
    field->contentType = InputField::ContentType::IntegerNumber;
    field->characterLimit = 4;
    // Characters are filtered one after another: "a" is dropped, the minus then stands first and
    // stays, "b" is dropped, and the last minus is refused because it is not at the front.
    field->text("a-1b2-");
    EXPECT_EQ(field->text(), "-12");
    Click({400, 300});
    // "-12" already fills three of the four places, so only the 3 is taken and 4 and 5 are lost.
    Type("345");
    EXPECT_EQ(field->text(), "-123") << "four characters at most";
    field->contentType = InputField::ContentType::DecimalNumber;
    // 0 lifts the limit: the six characters of "secret" further down go in whole.
    field->characterLimit = 0;
    // The first point is kept and the second dropped, while the digit after it still counts.
    field->text("1.5.2");
    EXPECT_EQ(field->text(), "1.52");
    field->contentType = InputField::ContentType::Alphanumeric;
    // The accented letter, the euro sign and the sharp s take several bytes each in UTF-8 and must
    // vanish whole, leaving no stray bytes. The space goes too.
    field->text("a\u00e9b\u20ac1 z\u00df");
    EXPECT_EQ(field->text(), "ab1z") << "ASCII letters and digits only";
    field->contentType = InputField::ContentType::Password;
    field->text("secret");
    EXPECT_EQ(label->text(), "******");
    // Emptying the text from code has to bring the placeholder back, just as typing hid it.
    field->text("");
    EXPECT_TRUE(hint->enabled());
}

}  // namespace
}  // namespace platform::uitest
