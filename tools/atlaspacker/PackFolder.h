#pragma once
// The atlas packer: a folder of PNG pictures in, a sprite collection out. Every .png in the
// folder becomes a sprite named after its file ("Gas.png" is the sprite "Gas"); the sprites
// are packed into one atlas image and described in a collection file beside it:
//   <output>.sprites and <output>.atlas.png
// An optional sprites.json in the folder sets the packing and what pictures cannot tell:
//   {"pixelsPerUnit": 100, "padding": 2, "maxSize": 2048,
//    "sprites": {"Button": {"border": [12, 12, 12, 12]}, "Needle": {"anchor": [0.5, 0]}}}
// (border: left, bottom, right, top in pixels, for sliced sprites; anchor: the sprite's origin,
// 0..1 within it, the centre by default). The output is the same for the same pictures, so it
// can be kept in the repository and compared.

#include <string>

namespace tools {

struct PackRequest {
    std::string folder;  // the pictures, and its sprites.json
    std::string output;  // path without extension: ".../Sprites/Hud/Hud"
};

// False with the reason (naming the file at fault) when nothing was written.
bool PackFolder(const PackRequest& request, std::string& error);

}  // namespace tools
