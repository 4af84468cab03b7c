/*
 * Finds an image size and a place for each picture, then copies the pictures in. BuildAtlas works
 * out a starting size from the padded pictures, asks TryPack for a layout at growing sizes, and at
 * the first that holds them all fills the pixels from the placements. The padding is split:
 * TryPack sets each picture half of it in from its reserved corner, and BuildAtlas paints repeated
 * edge pixels into that half, so both must use the same padding / 2.
 */
#include "tools/common/AtlasLayout.h"

#include <algorithm>

#include "platform/render/Texture2D.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace tools {

namespace {
// Each rectangle is reserved larger by the padding: with padding 2, a 30 x 10 picture takes 32 x
// 12 and sits 1 pixel in from the lower left. `out` is written only when all of them fit.
bool TryPack(const std::vector<Picture>& pictures, int padding, int width, int height, std::vector<Placement>& out) {
    std::vector<stbrp_rect> rects(pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        rects[i].w = pictures[i].width + padding;
        rects[i].h = pictures[i].height + padding;
    }
    // One node per column of the width, with which stb_rect_pack cannot run out of nodes; fewer
    // could refuse a layout that fits.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_context ctx;
    stbrp_init_target(&ctx, width, height, nodes.data(), static_cast<int>(nodes.size()));
    if (!stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()))) return false;
    out.assign(pictures.size(), Placement{});
    for (const stbrp_rect& r : rects) out[static_cast<std::size_t>(r.id)] = Placement{r.x + padding / 2, r.y + padding / 2};
    return true;
}
}  // namespace

bool BuildAtlas(const std::vector<Picture>& pictures, int padding, int maxSide, AtlasImage& out, std::string& error) {
    padding = std::max(0, padding);
    long long area = 0;
    int widest = 1, tallest = 1;
    for (const Picture& p : pictures) {
        area += static_cast<long long>(p.width + padding) * (p.height + padding);
        widest = std::max(widest, p.width + padding);
        tallest = std::max(tallest, p.height + padding);
    }
    // Grow from the smallest size that could hold them: square, then twice as wide.
    int side = 1;
    while (side < widest || side < tallest || static_cast<long long>(side) * side * 2 < area) side *= 2;
    // An area of 8000 with no side over 64 starts at 64: 64 x 64 is too small and skipped, then
    // 128 x 64 is tried.
    for (; side <= maxSide; side *= 2) {
        for (int w : {side, side * 2}) {
            const int h = side;
            if (w > maxSide || w < widest || h < tallest || static_cast<long long>(w) * h < area) continue;
            if (!TryPack(pictures, padding, w, h, out.placements)) continue;
            out.width = w;
            out.height = h;
            out.pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), platform::Color32(0, 0, 0, 0));
            const int extrude = padding / 2;
            for (std::size_t i = 0; i < pictures.size(); ++i) {
                const Picture& p = pictures[i];
                const Placement& at = out.placements[i];
                for (int y = -extrude; y < p.height + extrude; ++y)
                    for (int x = -extrude; x < p.width + extrude; ++x) {
                        // Clamping repeats the nearest edge pixel outside the picture; it needs a
                        // width and height of at least 1.
                        const int sx = std::clamp(x, 0, p.width - 1);
                        const int sy = std::clamp(y, 0, p.height - 1);
                        const int dx = at.x + x, dy = at.y + y;
                        if (dx < 0 || dy < 0 || dx >= w || dy >= h) continue;
                        out.pixels[static_cast<std::size_t>(dy) * static_cast<std::size_t>(w) + static_cast<std::size_t>(dx)] =
                            p.pixels[static_cast<std::size_t>(sy) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(sx)];
                    }
            }
            return true;
        }
    }
    error = "the pictures do not fit an atlas of " + std::to_string(maxSide) + " pixels a side";
    return false;
}

std::vector<std::uint8_t> EncodePng(const AtlasImage& atlas) {
    platform::Texture2D tex(atlas.width, atlas.height);
    tex.SetPixels32(atlas.pixels);
    return tex.EncodeToPNG();
}

}  // namespace tools
