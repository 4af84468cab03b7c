/*
 * Works out the colour of one point at a time: the shape functions give a signed distance or an
 * inside test, and the colour functions mix, shade and layer what that point shows. A picture is a
 * function from a point to a colour that chains these calls, with text coverage turned into alpha
 * before it is laid over. Nothing here keeps state between calls.
 */
#include "tools/frontart/Paint.h"

#include <algorithm>
#include <cmath>

namespace frontart {

Color Mix(const Color& a, const Color& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

Color Over(const Color& under, const Color& top) {
    const float a = top.a + under.a * (1.0f - top.a);
    // With both layers fully clear the division below would be by zero.
    if (a <= 0.0f) return kClear;
    auto ch = [&](float t, float u) { return (t * top.a + u * under.a * (1.0f - top.a)) / a; };
    return Color(ch(top.r, under.r), ch(top.g, under.g), ch(top.b, under.b), a);
}

Color Cover(Color c, float coverage) {
    c.a *= std::clamp(coverage, 0.0f, 1.0f);
    return c;
}

Color Shade(const Color& c, float y, float h, float amount) {
    // k runs from 1 - amount at the foot to 1 + amount at the top, so 0.82 to 1.18 by default. h
    // must not be zero.
    const float k = 1.0f + amount * (y / h - 0.5f) * 2.0f;
    return Color(std::min(c.r * k, 1.0f), std::min(c.g * k, 1.0f), std::min(c.b * k, 1.0f), c.a);
}

float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

float Capsule(float x, float y, float ax, float ay, float bx, float by, float r) {
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    const float len2 = dx * dx + dy * dy;
    // t is the nearest point's place along the line, 0 at a and 1 at b. When both ends coincide it
    // stays 0 and the shape is a circle.
    const float t = len2 > 0.0f ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - dx * t, py - dy * t) - r;
}

float Box(float x, float y, float left, float bottom, float w, float h, float radius) {
    return tools::RoundedBox(x - left, y - bottom, w, h, radius);
}

bool InPolygon(float x, float y, std::initializer_list<std::pair<float, float>> points) {
    bool inside = false;
    const auto* p = points.begin();
    const std::size_t n = points.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const float xi = p[i].first, yi = p[i].second, xj = p[j].first, yj = p[j].second;
        // The first test holds only for an edge that crosses the height y, which also keeps yj -
        // yi from being zero.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

float TextAt(const TextMask& text, float x, float y, float cx, float cy, int outline) {
    const float tx = x - cx + text.width() * 0.5f, ty = y - cy + text.height() * 0.5f;
    return outline > 0 ? text.Outline(tx, ty, outline) : text.At(tx, ty);
}

}  // namespace frontart
