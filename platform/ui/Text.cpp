/*
 * Holds the settings of a piece of text and leaves measuring to TextGenerator. Setters mark the
 * graphic dirty when a value changes; Layout and the preferred sizes pack the current settings
 * through GetGenerationSettings and run the generator. No result is cached here, so each of these
 * calls does a full layout.
 */
#include "platform/ui/Text.h"

#include <typeinfo>

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiParts.h"

namespace platform {

Text::Text() { color(Color(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f)); }

// For settings that can alter both the drawn text and its preferred size.
void Text::Changed() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::text(const std::string& value) {
    if (m_text == value) return;
    m_text = value;
    Changed();
}

Font* Text::font() const {
    if (Font* f = m_font.get()) return f;
    // The default is not stored in m_font, so it is looked up again on each call.
    return Font::GetDefault();
}

void Text::font(Font* f) {
    m_font = f;
    Changed();
}

void Text::fontSize(int v) {
    if (m_fontSize == v) return;
    m_fontSize = v;
    Changed();
}

void Text::lineSpacing(float v) {
    if (m_lineSpacing == v) return;
    m_lineSpacing = v;
    Changed();
}

void Text::alignment(TextAnchor a) {
    if (m_alignment == a) return;
    m_alignment = a;
    // Alignment only shifts lines within the box, leaving the measured width and height as they
    // were, so no layout pass is requested.
    SetVerticesDirty();
}

void Text::horizontalOverflow(HorizontalWrapMode m) {
    if (m_hOverflow == m) return;
    m_hOverflow = m;
    Changed();
}

void Text::verticalOverflow(VerticalWrapMode m) {
    if (m_vOverflow == m) return;
    m_vOverflow = m;
    Changed();
}

void Text::resizeTextForBestFit(bool v) {
    if (m_bestFit == v) return;
    m_bestFit = v;
    Changed();
}

TextGenerationSettings Text::GetGenerationSettings(const Vector2& extents) const {
    TextGenerationSettings s;
    s.font = font();
    s.fontSize = m_fontSize;
    s.lineSpacing = m_lineSpacing;
    s.richText = supportRichText;
    s.alignment = m_alignment;
    s.horizontalOverflow = m_hOverflow;
    s.verticalOverflow = m_vOverflow;
    s.resizeTextForBestFit = m_bestFit;
    s.resizeTextMinSize = resizeTextMinSize;
    s.resizeTextMaxSize = resizeTextMaxSize;
    s.extents = extents;
    return s;
}

TextLayoutResult Text::Layout() const {
    // Callers that need several figures should keep the result, since fontSizeUsedForBestFit also
    // lays the text out anew.
    return TextGenerator::Generate(m_text, GetGenerationSettings(rectTransform()->rect().size()));
}

float Text::preferredWidth() const {
    return TextGenerator::GetPreferredWidth(m_text, GetGenerationSettings(Vector2::zero()));
}

float Text::preferredHeight() const {
    // The height depends on how the lines wrap at the current width, so the width must be settled
    // before this is asked. Zero leaves the height unbounded.
    return TextGenerator::GetPreferredHeight(m_text, GetGenerationSettings(Vector2(rectTransform()->rect().width, 0.0f)));
}

void Text::DescribePart(UiPartRole& role) {
    // The typeid test below matches the exact class, so a derived text keeps whatever the base has
    // put in the role.
    Graphic::DescribePart(role);
    // A text as it is reports what its generator measured; a derived kind may compute more.
    if (typeid(*this) == typeid(Text)) role.reportsStoredSizes = true;
}

}  // namespace platform
