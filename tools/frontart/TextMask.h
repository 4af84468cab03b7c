#pragma once
// Words drawn into the front end's pictures: a line of text rasterised by FreeType into a
// coverage mask, which the picture functions sample at any point (with an optional outline
// grown around it).

#include <string>
#include <vector>

namespace frontart {

class TextMask {
public:
    // `pixels`: the font's size. The mask is the line's advance wide and 1.2 `pixels` high, with
    // a margin of 12 pixels all round (room for an outline); the baseline lies `pixels` * 0.22
    // above the lower edge of the text's box.
    TextMask(const std::string& fontFile, const std::string& text, int pixels, float spacing = 0.0f);

    int width() const { return m_w; }
    int height() const { return m_h; }
    // Coverage 0..1 at a point of the mask (y up, 0..width, 0..height); 0 outside.
    float At(float x, float y) const;
    // Coverage of the text grown by `radius` pixels (computed once per radius).
    float Outline(float x, float y, int radius) const;

private:
    float Pixel(const std::vector<float>& m, int x, int y) const;
    int m_w = 0, m_h = 0;
    std::vector<float> m_mask;
    mutable int m_grownRadius = -1;
    mutable std::vector<float> m_grown;
};

// The DejaVu faces the game ships (fonts-dejavu-core).
std::string BoldFace();
std::string RegularFace();

}  // namespace frontart
