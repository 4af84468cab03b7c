// sprite-art <folder>
// Draws the toolkit's common pictures (plain, button and panel shapes for slicing, page dots,
// grade stars) as PNG files into <folder>, with the sprites.json that gives the sliced ones
// their borders; the atlas packer turns the folder into the "Common" collection. Shapes are
// drawn from distances to their outlines, 4 x 4 samples a pixel, so edges are smooth.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/render/Texture2D.h"

namespace {

using platform::Color;
using platform::Color32;
namespace fs = std::filesystem;

constexpr float kPi = 3.14159265f;

// `inside(x, y)` in pixel units (0..w, 0..h, y up): the colour there, alpha 0 outside.
void Draw(const fs::path& file, int w, int h, const std::function<Color(float, float)>& at) {
    platform::Texture2D tex(w, h);
    std::vector<Color32> px(static_cast<std::size_t>(w * h));
    constexpr int kSamples = 4;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Color c = at(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            // Colour averaged over the covered samples only, so edges do not darken.
            const float n = kSamples * kSamples;
            const Color c = a > 0 ? Color(r / a, g / a, b / a, a / n) : Color(0, 0, 0, 0);
            px[static_cast<std::size_t>(y * w + x)] = Color32(c);
        }
    tex.SetPixels32(px);
    const auto png = tex.EncodeToPNG();
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// Distance outside a rounded rectangle of size w x h (negative inside).
float RoundedBox(float x, float y, float w, float h, float radius) {
    const float qx = std::fabs(x - w * 0.5f) - (w * 0.5f - radius);
    const float qy = std::fabs(y - h * 0.5f) - (h * 0.5f - radius);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Inside a five-pointed star centred in a square of side s.
bool InStar(float x, float y, float s) {
    const float cx = s * 0.5f, cy = s * 0.48f;
    const float outer = s * 0.48f, inner = outer * 0.42f;
    const float angle = std::atan2(y - cy, x - cx);
    const float dist = std::hypot(x - cx, y - cy);
    // Radius of the outline at this angle: straight edges between alternating points.
    const float step = kPi / 5.0f;
    float a = std::fmod(angle - kPi / 2.0f + 4.0f * kPi, 2.0f * step);
    const bool towardPoint = a < step;
    if (!towardPoint) a = 2.0f * step - a;
    // Between an outer point (a = 0) and an inner corner (a = step).
    const float px = outer, py = 0.0f;
    const float qx = inner * std::cos(step), qy = inner * std::sin(step);
    const float rx = dist * std::cos(a), ry = dist * std::sin(a);
    // Which side of the edge from P to Q the point lies on.
    return (qx - px) * (ry - py) - (qy - py) * (rx - px) >= 0.0f;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sprite-art <folder>\n");
        return 2;
    }
    const fs::path out(argv[1]);
    fs::create_directories(out);
    const Color white(1, 1, 1, 1);
    const Color edge(0.55f, 0.58f, 0.62f, 1);

    Draw(out / "White.png", 8, 8, [&](float, float) { return white; });
    // A button: white face, grey rim; 20-pixel corners keep their shape when sliced.
    Draw(out / "Button.png", 64, 64, [&](float x, float y) {
        const float d = RoundedBox(x, y, 64, 64, 18);
        if (d > 0) return Color(0, 0, 0, 0);
        return d > -4 ? edge : white;
    });
    // A panel: softer corners, a thin rim.
    Draw(out / "Panel.png", 64, 64, [&](float x, float y) {
        const float d = RoundedBox(x, y, 64, 64, 12);
        if (d > 0) return Color(0, 0, 0, 0);
        return d > -2 ? edge : Color(0.96f, 0.97f, 1.0f, 1);
    });
    auto dot = [](Color c) {
        return [c](float x, float y) { return std::hypot(x - 16, y - 16) <= 14 ? c : Color(0, 0, 0, 0); };
    };
    Draw(out / "LightDot.png", 32, 32, dot(white));
    Draw(out / "DarkDot.png", 32, 32, dot(Color(0.35f, 0.35f, 0.38f, 1)));
    auto star = [](Color c) { return [c](float x, float y) { return InStar(x, y, 64) ? c : Color(0, 0, 0, 0); }; };
    Draw(out / "LightStar.png", 64, 64, star(Color(1.0f, 0.82f, 0.18f, 1)));
    Draw(out / "DarkStar.png", 64, 64, star(Color(0.3f, 0.3f, 0.33f, 1)));

    std::ofstream(out / "sprites.json") << "{\"pixelsPerUnit\": 100, \"padding\": 2,\n"
                                           " \"sprites\": {\"Button\": {\"border\": [20, 20, 20, 20]},\n"
                                           "             \"Panel\": {\"border\": [14, 14, 14, 14]}}}\n";
    std::printf("sprite-art: %s\n", out.string().c_str());
    return 0;
}
