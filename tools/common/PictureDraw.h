#pragma once
// Drawing the game's pictures from distances to their outlines: a function gives the colour at
// a point (alpha 0 outside), sampled 4 x 4 times a pixel so edges come out smooth, and the
// picture is written as a PNG. Coordinates are pixels, y up, 0..w and 0..h.

#include <filesystem>
#include <functional>

#include "platform/base/Color.h"

namespace tools {

void DrawPicture(const std::filesystem::path& file, int w, int h, const std::function<platform::Color(float, float)>& at);

// Distance outside a rounded rectangle of size w x h whose lower-left corner is at the origin
// (negative inside).
float RoundedBox(float x, float y, float w, float h, float radius);

// Inside a five-pointed star centred in a square of side s.
bool InStar(float x, float y, float s);

}  // namespace tools
