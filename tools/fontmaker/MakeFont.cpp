/*
 * Turns the requested characters of a font file into a packed atlas and a JSON text that locates
 * each glyph in it. Glyphs are gathered in two lists kept in step, the pictures and their metrics,
 * with the drawn box first; FreeType is closed once they are filled. Pictures that have pixels
 * then go through BuildAtlas, and the placements are matched back to the full list through an
 * index. Both files are written last, so an earlier failure leaves neither.
 */
#include "tools/fontmaker/MakeFont.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "tools/common/AtlasLayout.h"

namespace tools {

namespace fs = std::filesystem;

namespace {

// Offsets are in pixels from the pen position on the baseline to the picture's lower-left corner;
// the advance is how far the pen then moves on.
struct GlyphInfo {
    char32_t id;
    int offsetX, offsetY;
    int advance;
};

// A rectangle outline, the missing-character box: half an em wide, as tall as a capital.
Picture BoxPicture(int size, int ascent, GlyphInfo& info) {
    const int w = std::max(3, size / 2);
    const int h = std::max(3, ascent * 3 / 4);
    const int line = std::max(1, size / 16);
    // The inside is white with alpha 0, so filtering at the outline blends towards white and gives
    // no dark fringe.
    Picture p{"box", w, h, std::vector<platform::Color32>(static_cast<std::size_t>(w * h), platform::Color32(255, 255, 255, 0))};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x < line || y < line || x >= w - line || y >= h - line) p.pixels[static_cast<std::size_t>(y * w + x)].a = 255;
    const int side = std::max(1, size / 16);
    info = GlyphInfo{0, side, 0, w + 2 * side};
    return p;
}

}  // namespace

bool MakeFont(const FontRequest& request, std::string& error) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        error = "FreeType cannot start";
        return false;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(lib, request.face.c_str(), 0, &face) != 0) {
        // The library is open by now, so this way out must close it too.
        FT_Done_FreeType(lib);
        error = request.face + " is not a font file FreeType can read";
        return false;
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(request.size));
    // FreeType gives these metrics in 1/64 pixel; the shift by 6 drops the fraction.
    const int lineHeight = static_cast<int>(face->size->metrics.height >> 6);
    const int ascent = static_cast<int>(face->size->metrics.ascender >> 6);

    std::vector<Picture> pictures;
    std::vector<GlyphInfo> infos;
    GlyphInfo box{};
    pictures.push_back(BoxPicture(request.size, ascent, box));
    infos.push_back(box);
    for (const auto& [first, last] : request.ranges)
        for (char32_t c = first; c <= last; ++c) {
            if (FT_Get_Char_Index(face, c) == 0) continue;  // the face lacks it: the box stands in
            if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) continue;
            // The slot belongs to the face and the next FT_Load_Char overwrites it, so the pixels
            // are copied out in this pass.
            const FT_GlyphSlot g = face->glyph;
            const FT_Bitmap& bm = g->bitmap;
            // bitmap_top is the height of the top row above the baseline: with top 17 and 24 rows
            // the offset is -7, a letter that hangs below the line.
            GlyphInfo info{c, g->bitmap_left, g->bitmap_top - static_cast<int>(bm.rows), static_cast<int>(g->advance.x >> 6)};
            Picture p;
            p.name = std::to_string(static_cast<unsigned>(c));
            p.width = static_cast<int>(bm.width);
            p.height = static_cast<int>(bm.rows);
            p.pixels.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
            // FreeType's rows run top first, the atlas's bottom first.
            for (int y = 0; y < p.height; ++y)
                for (int x = 0; x < p.width; ++x) {
                    // Rows are pitch bytes apart, which can be more than the width.
                    const unsigned char a = bm.buffer[static_cast<std::size_t>(p.height - 1 - y) * static_cast<std::size_t>(std::abs(bm.pitch)) +
                                                      static_cast<std::size_t>(x)];
                    p.pixels[static_cast<std::size_t>(y * p.width + x)] = platform::Color32(255, 255, 255, a);
                }
            pictures.push_back(std::move(p));
            infos.push_back(info);
        }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);

    // Blanks have no picture; they pack as nothing and keep only their advance.
    std::vector<Picture> drawn;
    // Maps a glyph to its place among the drawn ones; -1 marks a blank. With box, space and '!'
    // the entries are 0, -1, 1.
    std::vector<std::size_t> drawnIndex(pictures.size(), static_cast<std::size_t>(-1));
    for (std::size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i].width > 0 && pictures[i].height > 0) {
            drawnIndex[i] = drawn.size();
            drawn.push_back(pictures[i]);
        }
    AtlasImage atlas;
    if (!BuildAtlas(drawn, request.padding, 4096, atlas, error)) return false;

    const fs::path out(request.output);
    const std::string base = out.filename().string();
    const float ppu = request.pixelsPerUnit > 0.0f ? request.pixelsPerUnit : static_cast<float>(request.size);
    std::ostringstream doc;
    doc << "{\"texture\": \"" << base << ".atlas.png\", \"size\": " << request.size << ", \"lineHeight\": " << lineHeight
        << ", \"ascent\": " << ascent << ", \"pixelsPerUnit\": " << ppu << ", \"missingGlyph\": 0,\n \"glyphs\": [";
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const GlyphInfo& g = infos[i];
        int x = 0, y = 0;
        if (drawnIndex[i] != static_cast<std::size_t>(-1)) {
            x = atlas.placements[drawnIndex[i]].x;
            y = atlas.placements[drawnIndex[i]].y;
        }
        doc << (i == 0 ? "\n  " : ",\n  ") << "{\"id\": " << static_cast<unsigned>(g.id) << ", \"rect\": [" << x << ", " << y << ", "
            << pictures[i].width << ", " << pictures[i].height << "], \"offset\": [" << g.offsetX << ", " << g.offsetY
            << "], \"advance\": " << g.advance << "}";
    }
    doc << "\n]}\n";

    std::error_code ec;
    // The error code is not looked at here: a folder that could not be made shows when the files
    // in it fail to open.
    fs::create_directories(out.parent_path(), ec);
    const std::vector<std::uint8_t> png = EncodePng(atlas);
    std::ofstream pngFile(out.parent_path() / (base + ".atlas.png"), std::ios::binary);
    pngFile.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::ofstream fontFile(out.parent_path() / (base + ".font"), std::ios::binary);
    fontFile << doc.str();
    if (!pngFile || !fontFile) {
        error = "cannot write " + request.output + ".font and its atlas";
        return false;
    }
    return true;
}

}  // namespace tools
