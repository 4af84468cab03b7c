/*
 * Turns UTF-8 text into measured, positioned lines. Generate decodes the bytes, strips markup if
 * asked and hands code points to LayoutAt, which breaks and measures them at one font size. With
 * best fit on, it runs LayoutAt repeatedly in a binary search and judges each try with Fits. The
 * preferred sizes are Generate with some limits lifted. No state is kept between calls, and
 * Generate must settle the font first, since LayoutAt uses it unchecked.
 */
#include "platform/ui/TextGenerator.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Font.h"

namespace platform {

// The lead byte tells the length and the following bytes add six bits each: C3 A9 gives (3 << 6) |
// 0x29 = 0xE9. A stray continuation byte, or a lead byte whose sequence runs past the end, becomes
// U+FFFD and consumes one byte, so the loop always advances; E2 82 at the end yields two of them.
std::u32string TextGenerator::DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp = 0xFFFD;
        int len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6 && i + 1 < s.size()) {
            cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
            len = 2;
        } else if ((c >> 4) == 0xE && i + 2 < s.size()) {
            cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) | (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
            len = 3;
        } else if ((c >> 3) == 0x1E && i + 3 < s.size()) {
            cp = ((c & 0x07u) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 12) |
                 ((static_cast<unsigned char>(s[i + 2]) & 0x3Fu) << 6) | (static_cast<unsigned char>(s[i + 3]) & 0x3Fu);
            len = 4;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

// The reverse of DecodeUtf8. The limits are what 7, 11 and 16 bits can hold: 0x20AC needs three
// bytes and becomes E2 82 AC.
std::string TextGenerator::EncodeUtf8(std::u32string_view s) {
    std::string out;
    for (char32_t cp : s) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::u32string TextGenerator::StripRichText(std::u32string_view s) {
    static const std::u32string kTags[] = {U"b", U"i", U"color", U"size", U"material", U"quad"};
    std::u32string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == U'<') {
            // Without a closing bracket the character is ordinary text, so "a < b" survives
            // unchanged.
            std::size_t close = s.find(U'>', i);
            if (close != std::u32string_view::npos) {
                std::u32string_view inner = s.substr(i + 1, close - i - 1);
                if (!inner.empty() && inner.front() == U'/') inner.remove_prefix(1);
                // The name ends at '=' or a blank, so "color=red" is matched as "color". Names are
                // compared exactly, case included, and tags need not come in pairs.
                std::size_t end = 0;
                while (end < inner.size() && inner[end] != U'=' && inner[end] != U' ') ++end;
                std::u32string_view name = inner.substr(0, end);
                if (std::find(std::begin(kTags), std::end(kTags), name) != std::end(kTags)) {
                    // The loop's own increment then steps past the '>'.
                    i = close;
                    continue;
                }
            }
        }
        // For an unknown tag only this '<' is copied and scanning goes on right behind it, so
        // "<x<b>" still loses its "<b>" and leaves "<x".
        out.push_back(s[i]);
    }
    return out;
}

namespace {

float Width(const Font* f, std::u32string_view s, int size) {
    float w = 0.0f;
    for (char32_t c : s) w += f->Advance(c, size);
    return w;
}

// Dropping '\r' as well lets text with "\r\n" line ends measure like text with '\n'.
void TrimEnd(std::u32string& s) {
    while (!s.empty() && (s.back() == U' ' || s.back() == U'\t' || s.back() == U'\r')) s.pop_back();
}

TextLayoutResult LayoutAt(const std::u32string& text, const TextGenerationSettings& st, int size) {
    TextLayoutResult r;
    r.fontSize = size;
    const Font* f = st.font;
    // Without a positive width there is nothing to wrap against, so only hard breaks count.
    const bool wrap = st.horizontalOverflow == HorizontalWrapMode::Wrap && st.extents.x > 0.0f;
    const float maxW = st.extents.x;
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    // Equality is let in so that empty text gives one empty line and "a\n" gives two.
    while (start <= text.size()) {
        std::size_t nl = text.find(U'\n', start);
        std::u32string para = text.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
        if (!wrap) {
            lines.push_back(para);
        } else {
            std::u32string line;
            std::size_t i = 0;
            while (i < para.size()) {
                // The next word with the blanks in front of it.
                std::size_t j = i;
                while (j < para.size() && para[j] == U' ') ++j;
                while (j < para.size() && para[j] != U' ') ++j;
                std::u32string word = para.substr(i, j - i);
                std::u32string candidate = line + word;
                std::u32string trimmed = candidate;
                TrimEnd(trimmed);
                // Say characters are 10 wide and the box 50: "ab cde f" becomes "ab" and "cde f",
                // as "ab cde" would need 60. The small tolerance absorbs float rounding. An empty
                // line must take the word whatever its width, or the loop would never get past it.
                if (Width(f, trimmed, size) <= maxW + 1e-3f || line.empty()) {
                    if (line.empty() && Width(f, trimmed, size) > maxW + 1e-3f) {
                        // A word longer than the line: break it between characters.
                        std::u32string piece;
                        std::size_t k = 0;
                        while (k < word.size() && word[k] == U' ') ++k;
                        for (; k < word.size(); ++k) {
                            // A piece gets at least one character, even one wider than the box.
                            // With 10 wide characters and a width of 30, "abcdefg" splits into
                            // "abc", "def" and "g".
                            if (!piece.empty() && Width(f, piece + word[k], size) > maxW + 1e-3f) {
                                lines.push_back(piece);
                                piece.clear();
                            }
                            piece.push_back(word[k]);
                        }
                        // The last piece stays open, so following words can still join it.
                        line = piece;
                    } else {
                        line = candidate;
                    }
                    i = j;
                } else {
                    // i is not moved past the word here: the blanks at the break are dropped and
                    // the word is tried again on the new, empty line.
                    TrimEnd(line);
                    lines.push_back(line);
                    line.clear();
                    while (i < para.size() && para[i] == U' ') ++i;
                }
            }
            lines.push_back(line);
        }
        if (nl == std::u32string::npos) break;
        start = nl + 1;
    }
    const float lineHeight = f->LineHeight(size);
    const float step = lineHeight * st.lineSpacing;
    std::size_t shown = lines.size();
    if (st.verticalOverflow == VerticalWrapMode::Truncate && st.extents.y > 0.0f) {
        // The first line needs its full height, each further one only a step. A box 50 high with
        // line height 16 and spacing 1 fits floor(34 / 16) + 1 = 3 lines; a box lower than one
        // line shows none.
        std::size_t fit = st.extents.y + 1e-3f < lineHeight ? 0 : static_cast<std::size_t>(std::floor((st.extents.y - lineHeight + 1e-3f) / step)) + 1;
        if (fit < shown) {
            shown = fit;
            r.truncated = true;
        }
    }
    // The remainder is the column, 0 to 2, and becomes a factor of 0, 0.5 or 1 for the free space.
    const float align = static_cast<float>(static_cast<int>(st.alignment) % 3) * 0.5f;
    for (std::size_t i = 0; i < shown; ++i) {
        TextLine l;
        l.text = lines[i];
        TrimEnd(l.text);
        // Measured after trimming, so trailing blanks do not push a centred or right-aligned line
        // aside.
        l.width = Width(f, l.text, size);
        l.x = st.extents.x > 0.0f ? (st.extents.x - l.width) * align : 0.0f;
        r.width = std::max(r.width, l.width);
        r.lines.push_back(std::move(l));
    }
    // Only shown lines count: three of height 16 at spacing 1.5 take 16 + 2 * 24 = 64.
    r.height = shown == 0 ? 0.0f : lineHeight + step * static_cast<float>(shown - 1);
    return r;
}

// An axis with extent 0 sets no limit. The width test matters for unwrapped lines and for single
// characters wider than the box.
bool Fits(const TextLayoutResult& r, const TextGenerationSettings& st) {
    if (r.truncated) return false;
    if (st.extents.x > 0.0f && r.width > st.extents.x + 1e-3f) return false;
    if (st.extents.y > 0.0f && r.height > st.extents.y + 1e-3f) return false;
    return true;
}

}  // namespace

TextLayoutResult TextGenerator::Generate(std::string_view text, const TextGenerationSettings& settings) {
    TextGenerationSettings st = settings;
    if (st.font == nullptr) st.font = Font::GetDefault();
    std::u32string s = DecodeUtf8(text);
    if (st.richText) s = StripRichText(s);
    if (!st.resizeTextForBestFit) return LayoutAt(s, st, std::max(0, st.fontSize));
    // The largest size in the range whose lines fit the box (never below the minimum).
    TextGenerationSettings probe = st;
    // The probe keeps all lines, so Fits compares the full height with the box.
    probe.verticalOverflow = VerticalWrapMode::Overflow;
    // A maximum below the minimum collapses the range to the minimum, which is also the result
    // when no size fits.
    int lo = std::max(0, st.resizeTextMinSize), hi = std::max(lo, st.resizeTextMaxSize), best = lo;
    // Relies on smaller sizes fitting whenever a larger one does. For 10 to 40 with 27 as the
    // largest fit it tries 25, 33, 29, 27 and 28, and ends with best at 27.
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        if (Fits(LayoutAt(s, probe, mid), st)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    // Uses the caller's overflow mode again, so text too big even at the minimum size can still be
    // truncated.
    return LayoutAt(s, st, best);
}

float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
    TextGenerationSettings st = settings;
    st.extents = Vector2::zero();
    // Only hard breaks remain, so the result is the widest paragraph at the plain font size.
    st.horizontalOverflow = HorizontalWrapMode::Overflow;
    st.verticalOverflow = VerticalWrapMode::Overflow;
    st.resizeTextForBestFit = false;
    return Generate(text, st).width;
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
    TextGenerationSettings st = settings;
    // The width and wrap mode stay as given, because they decide how many lines there are.
    st.extents.y = 0.0f;
    st.verticalOverflow = VerticalWrapMode::Overflow;
    st.resizeTextForBestFit = false;
    return Generate(text, st).height;
}

}  // namespace platform
