#pragma once
// Interface text: a string in a font, size and colour, aligned in its rectangle, wrapped or
// overflowing, truncated or not, optionally shrunk to fit. Its preferred size comes from the
// font's real metrics.

#include <string>

#include "platform/runtime/Ref.h"
#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextGenerator.h"

namespace platform {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

class Text : public Graphic, public ILayoutElement {
    PLATFORM_OBJECT(Text, Graphic)
public:
    Text();

    const std::string& text() const { return m_text; }
    void text(const std::string& value);
    // The default font when none is set.
    Font* font() const;
    void font(Font* f);
    int fontSize() const { return m_fontSize; }
    void fontSize(int v);
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing() const { return m_lineSpacing; }
    void lineSpacing(float v);
    bool supportRichText = true;
    TextAnchor alignment() const { return m_alignment; }
    void alignment(TextAnchor a);
    bool alignByGeometry = false;
    HorizontalWrapMode horizontalOverflow() const { return m_hOverflow; }
    void horizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return m_vOverflow; }
    void verticalOverflow(VerticalWrapMode m);
    bool resizeTextForBestFit() const { return m_bestFit; }
    void resizeTextForBestFit(bool v);
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // Lines as laid out in the current rectangle.
    TextLayoutResult Layout() const;
    int fontSizeUsedForBestFit() const { return Layout().fontSize; }
    TextGenerationSettings GetGenerationSettings(const Vector2& extents) const;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }
    void DescribePart(UiPartRole& role) override;

private:
    void Changed();
    std::string m_text;
    Ref<Font> m_font;
    int m_fontSize = 14;
    float m_lineSpacing = 1.0f;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode m_hOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_vOverflow = VerticalWrapMode::Truncate;
    bool m_bestFit = false;
};

}  // namespace platform
