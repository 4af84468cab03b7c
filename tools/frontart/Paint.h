#pragma once
// Small painting helpers for the front end's pictures: colours mixed and laid over each other,
// and distances to the outlines the pictures are made of (negative inside). Coordinates are
// pixels, y up.

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <utility>

#include "platform/base/Color.h"
#include "tools/common/PictureDraw.h"
#include "tools/frontart/TextMask.h"

namespace frontart {

using platform::Color;

constexpr Color kClear(0, 0, 0, 0);

Color Mix(const Color& a, const Color& b, float t);
// `top` laid over `under` (straight alpha).
Color Over(const Color& under, const Color& top);
// `c` with its alpha multiplied by `coverage`.
Color Cover(Color c, float coverage);
// Lighter towards the top of a shape of height h, darker towards its foot.
Color Shade(const Color& c, float y, float h, float amount = 0.18f);

float Circle(float x, float y, float cx, float cy, float r);
// A line from (ax, ay) to (bx, by) with round ends, `r` thick on each side.
float Capsule(float x, float y, float ax, float ay, float bx, float by, float r);
// A rounded box by its lower-left corner.
float Box(float x, float y, float left, float bottom, float w, float h, float radius);
// Inside a convex or concave polygon (even-odd).
bool InPolygon(float x, float y, std::initializer_list<std::pair<float, float>> points);

// Coverage of `text` centred on (cx, cy) at (x, y); with `outline` the coverage of the text
// grown by that many pixels.
float TextAt(const TextMask& text, float x, float y, float cx, float cy, int outline = 0);

inline void Draw(const std::filesystem::path& file, int w, int h, const std::function<Color(float, float)>& at) {
    tools::DrawPicture(file, w, h, at);
}

}  // namespace frontart
