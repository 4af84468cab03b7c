#include "tools/common/PictureDraw.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

#include "platform/render/Texture2D.h"

namespace tools {

using platform::Color;
using platform::Color32;

void DrawPicture(const std::filesystem::path& file, int w, int h, const std::function<Color(float, float)>& at) {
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

float RoundedBox(float x, float y, float w, float h, float radius) {
    const float qx = std::fabs(x - w * 0.5f) - (w * 0.5f - radius);
    const float qy = std::fabs(y - h * 0.5f) - (h * 0.5f - radius);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

bool InStar(float x, float y, float s) {
    constexpr float kPi = 3.14159265f;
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

}  // namespace tools
