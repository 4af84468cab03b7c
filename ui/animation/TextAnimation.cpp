/*
 * Turns a tweened number into a visible prefix of tipInfo. Each tween step changes currentLength
 * and then calls RefreshText, which cuts the text anew.
 */
#include "ui/animation/TextAnimation.h"

#include <cmath>
#include <limits>

using namespace platform;

std::string TextAnimation::Prefix(const std::string& text, int units) {
    std::size_t i = 0;
    int used = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte of a UTF-8 character tells its length; a stray byte counts as one
        // character of one byte.
        const std::size_t bytes = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // Characters beyond the basic plane take two units.
        const int cost = bytes == 4 ? 2 : 1;
        // With units = 2, a letter followed by a four-byte character yields the letter alone, as 1
        // + 2 exceeds 2.
        if (used + cost > units) break;
        used += cost;
        i += std::min(bytes, text.size() - i);
    }
    return text.substr(0, i);
}

void TextAnimation::RefreshText() {
    Text* t = item.get();
    if (t == nullptr) return;
    const float whole = std::trunc(currentLength);
    // Fractions are dropped, so 3.9 shows 3 units; negative and non-finite lengths show none.
    const int n = std::isfinite(whole) && whole > 0.0f
                      ? (whole >= static_cast<float>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                                         : static_cast<int>(whole))
                      : 0;
    t->text(Prefix(tipInfo, n));
}

void TextAnimation::WriteStartValue() {
    currentLength = startValue;
    RefreshText();
}

seq::Tweener TextAnimation::MakeTween() {
    return OwnValueTween(&currentLength, endValue, [this] { RefreshText(); });
}

void TextAnimation::StopTween() { StopOwnValueTween(); }
