#pragma once
// Places pictures in one atlas image: the smallest power-of-two square or 2:1 image (up to a
// largest side) into which all of them fit with `padding` pixels between them, found with
// stb_rect_pack's skyline packer. Pictures are copied in with their edge pixels repeated into
// half the padding, so that filtering at a sprite's border samples its own colour, not a
// neighbour's. Coordinates are pixels from the atlas's lower-left corner.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Color.h"

namespace tools {

struct Picture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<platform::Color32> pixels;  // bottom row first
};

struct Placement {
    int x = 0;
    int y = 0;
};

struct AtlasImage {
    int width = 0;
    int height = 0;
    std::vector<platform::Color32> pixels;  // bottom row first
    std::vector<Placement> placements;      // one per picture, in the order given
};

// False (with the reason) when the pictures do not fit `maxSide`.
bool BuildAtlas(const std::vector<Picture>& pictures, int padding, int maxSide, AtlasImage& out, std::string& error);

// PNG bytes of the atlas.
std::vector<std::uint8_t> EncodePng(const AtlasImage& atlas);

}  // namespace tools
