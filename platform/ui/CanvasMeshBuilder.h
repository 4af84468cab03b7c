#pragma once
// The triangles each kind of graphic draws, in its rect transform's local space, coloured with
// the graphic's colour (the renderer tint and group alpha are applied later, per frame, so a
// fade never rebuilds a mesh):
//   - images: simple (aspect kept on demand), nine-sliced (corners keep their border size and
//     shrink only when the rectangle is smaller than two borders), tiled (the centre of the
//     sprite repeated, borders along the edges, the last tiles cut with their uvs), filled
//     (the outline Image::GetFilledOutline gives, textured as the whole sprite);
//   - raw images: one quad across the uv rectangle;
//   - text: one quad per visible glyph from a font atlas, placed with the same metrics that
//     laid the text out, coloured by its colour tags.

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/ui/UiMesh.h"

namespace platform {

class FontAtlas;
class Image;
class RawImage;
class Text;
struct TextLayoutResult;

class CanvasMeshBuilder {
public:
    static void BuildImage(const Image& image, UiMesh& out);
    static void BuildRawImage(const RawImage& image, UiMesh& out);
    // `layout` is the text's layout in its rectangle; `atlas` holds the font at the layout's
    // size times `rasterScale` (canvas pixels per unit), so glyphs are drawn at screen density.
    static void BuildText(const Text& text, const TextLayoutResult& layout, FontAtlas& atlas, float rasterScale, UiMesh& out);

    // Text with its markup removed exactly as the layout removes it, and the colour of every
    // character left: `base` outside colour tags, the tag's colour inside (its alpha times the
    // base alpha, so fading a text fades its coloured words too).
    struct ColoredText {
        std::u32string text;
        std::vector<Color> colors;
    };
    static ColoredText ParseColorTags(std::u32string_view text, const Color& base);
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "lightblue").
    static bool ParseColor(std::u32string_view value, Color& out);
};

}  // namespace platform
