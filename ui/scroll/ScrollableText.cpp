/*
 * Turns each message into coloured, wrapped lines and adds them to the text, whose height follows
 * the number of lines. Append runs splitMessage first, because that replaces nowMessage, the batch
 * which both the stored list and GetAddShowMessage then read. Update keeps measuring the text
 * area, so a changed width affects later messages while lines already wrapped stay as they are.
 */
#include "ui/scroll/ScrollableText.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Format.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {

// How many of `size` fit in `length`; 0 when a unit takes no room.
int Fit(float length, float unit) {
    if (!(unit > 0.0f)) return 0;
    const double n = std::floor(static_cast<double>(length) / unit);
    // The cap keeps the cast within the range of int when the unit is tiny.
    return n > 0.0 ? static_cast<int>(std::min(n, 1.0e9)) : 0;
}

// Byte lengths of the characters of a UTF-8 text (a stray byte counts as one character).
std::vector<std::size_t> CharacterStarts(const std::string& s) {
    std::vector<std::size_t> starts;
    // UTF-8 continuation bytes have the top bits 10 and are skipped, so the result holds the byte
    // offset where each character begins: the bytes 61 C3 A9 give 0 and 1.
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
    return starts;
}

std::string TrimEnd(std::string s) {
    while (!s.empty() && std::string_view(" \t\r\n\v\f").find(s.back()) != std::string_view::npos) s.pop_back();
    return s;
}

}  // namespace

float ScrollableText::FontSize() const {
    Text* text = textCompoment.get();
    return text != nullptr ? static_cast<float>(text->fontSize()) : 0.0f;
}

void ScrollableText::SetTextHeight(float height) {
    Text* text = textCompoment.get();
    if (text == nullptr) return;
    text->rectTransform()->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
}

float ScrollableText::GetTargetHeight(int count) const { return fontSizeScale.y * FontSize() * static_cast<float>(count); }

void ScrollableText::ClearMessage() {
    if (Scrollbar* bar = scrollbar.get()) bar->value(1.0f);
    messages.clear();
    nowMessage.clear();
    if (Text* text = textCompoment.get()) text->text("");
    // Goes back to the height of one page, which is also the least height Append sets.
    SetTextHeight(GetTargetHeight(pageCount));
}

void ScrollableText::CaculateLimitValues() {
    Text* text = textCompoment.get();
    if (text == nullptr) return;
    rectSize = text->rectTransform()->rect().size();
    // A font size of 20 with scale 1 in an area 410 wide allows 20 characters a line.
    widthCharLimit = Fit(rectSize.x, fontSizeScale.x * FontSize());
    heightLineCountLimit = Fit(rectSize.y, fontSizeScale.y * FontSize());
}

void ScrollableText::Append(const std::string& messageStr, const Color& targetColor) {
    splitMessage(messageStr, targetColor);
    messages.insert(messages.end(), nowMessage.begin(), nowMessage.end());
    // With a page of 10, the area keeps its height up to 10 lines and is 12 lines high once 12 are
    // stored.
    SetTextHeight(GetTargetHeight(std::max(pageCount, static_cast<int>(messages.size()))));
    if (Text* text = textCompoment.get()) text->text(text->text() + GetAddShowMessage());
}

void ScrollableText::splitMessage(const std::string& sourceStr, const Color& targetColor) {
    nowMessage.clear();
    if (sourceStr.empty()) return;
    // Before the first frame's measurement the width is not known yet: measure now. An area
    // narrower than one character still wraps, one character a line, so wrapping always ends.
    if (widthCharLimit <= 0) CaculateLimitValues();
    const std::size_t width = static_cast<std::size_t>(std::max(1, widthCharLimit));
    std::size_t from = 0;
    // The position moves past each line break, so it exceeds the size after the last part and the
    // loop ends, even when the text ends in a break.
    while (from <= sourceStr.size()) {
        std::size_t end = sourceStr.find('\n', from);
        if (end == std::string::npos) end = sourceStr.size();
        // Trimming also removes the carriage return of a CR LF line end. A part with only blanks
        // becomes empty and adds no line.
        std::string part = TrimEnd(sourceStr.substr(from, end - from));
        const std::vector<std::size_t> starts = CharacterStarts(part);
        std::size_t first = 0;
        bool tab = false;
        // With a width of 10, 25 characters become pieces of 10, 10 and 5, the last two indented.
        // The indent comes on top of the width. The subtraction cannot wrap round, since first
        // advances only while more than a full width remains.
        while (starts.size() - first > width) {
            const std::size_t cut = starts[first + width];
            nowMessage.push_back(GetStringLine(part.substr(starts[first], cut - starts[first]), tab));
            first += width;
            tab = true;
        }
        if (first < starts.size()) nowMessage.push_back(GetStringLine(part.substr(starts[first]), tab));
        from = end + 1;
    }
    const std::string colour = GetColorHexString(targetColor);
    // Tags are added after wrapping, so they take up no width and no cut can fall inside one; each
    // line carries its own pair.
    for (std::string& line : nowMessage) line = Format::Composite(colorFormat, colour, line);
}

std::string ScrollableText::GetAddShowMessage() const {
    std::string out = "\n";
    for (std::size_t i = 0; i < nowMessage.size(); ++i) {
        if (i > 0) out += "\n";
        out += nowMessage[i];
    }
    return out;
}

std::string ScrollableText::TenToHex(int target) {
    static const char* digits = "0123456789ABCDEF";
    // Clamping guarantees two digits: 171 gives AB, and anything above 255 gives FF.
    const int v = std::clamp(target, 0, 255);
    return {digits[v / 16], digits[v % 16]};
}

std::string ScrollableText::GetColorHexString(const Color& targetColor) {
    const Color32 c(targetColor);
    return "#" + TenToHex(c.r) + TenToHex(c.g) + TenToHex(c.b) + TenToHex(c.a);
}
