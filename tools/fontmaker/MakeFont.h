#pragma once
// The font maker: draws the characters of a TrueType face at one pixel size with FreeType and
// packs them into a sprite font for text meshes:
//   <output>.font and <output>.atlas.png
// Glyphs are white, their coverage in the alpha channel, so a text mesh's colours tint them.
// Glyph 0 is a box the maker draws itself: text meshes show it for characters the font lacks.
// The same face, size and characters give the same files.

#include <string>
#include <utility>
#include <vector>

namespace tools {

struct FontRequest {
    std::string face;    // a .ttf file
    std::string output;  // path without extension: ".../Fonts/DejaVuSans"
    int size = 32;       // pixels per em
    std::vector<std::pair<char32_t, char32_t>> ranges = {{32, 126}, {160, 255}};
    int padding = 2;
    // Atlas pixels per world unit of a text mesh at scale 1; 0: the size (an em is one unit).
    float pixelsPerUnit = 0.0f;
};

// False with the reason when nothing was written.
bool MakeFont(const FontRequest& request, std::string& error);

}  // namespace tools
