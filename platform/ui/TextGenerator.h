#pragma once
// Lays text out in lines (hard breaks, word wrap, truncation, best fit) with a font's metrics;
// interface text and its preferred sizes come from here, drawing comes later.

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Vector2.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

class Font;

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

struct TextGenerationSettings {
    const Font* font = nullptr;
    int fontSize = 14;
    float lineSpacing = 1.0f;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    // The box to lay out in; 0 on an axis means unbounded.
    Vector2 extents;
};

struct TextLine {
    std::u32string text;  // tags removed, trailing blanks dropped
    float width = 0.0f;
    float x = 0.0f;       // left edge within the box (alignment)
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    float width = 0.0f;   // of the widest line
    float height = 0.0f;  // of all lines shown
    int fontSize = 0;     // the size used (best fit may choose a smaller one)
    bool truncated = false;
};

class TextGenerator {
public:
    static std::u32string DecodeUtf8(std::string_view s);
    static std::string EncodeUtf8(std::u32string_view s);
    // Drops the markup tags the interface understands (b, i, color, size, material, quad).
    static std::u32string StripRichText(std::u32string_view s);

    static TextLayoutResult Generate(std::string_view text, const TextGenerationSettings& settings);
    static float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    static float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);
};

}  // namespace platform
