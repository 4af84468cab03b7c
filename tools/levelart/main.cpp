// level-art <art folder> <assets folder>
// Draws the in-level pictures as PNG files:
//   <art folder>/Hud/        the display's sprites (pedals, steering wheel, drive and reverse
//                            selectors, round buttons and their icons, the countdown's panel),
//                            with the sprites.json of the sliced ones; the atlas packer turns
//                            the folder into the "Hud" collection
//   <assets>/Resources/UI/   the precision bar's pictures, drawn on the interface canvas
//   <assets>/Textures/Level/ the ground's surfaces (asphalt, grass, concrete), tiled by materials
// Shapes are drawn from distances to their outlines, so edges are smooth; the surfaces are
// seeded noise, so the same run writes the same files.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/common/PictureDraw.h"

namespace {

using platform::Color;
namespace fs = std::filesystem;
using tools::DrawPicture;
using tools::RoundedBox;

constexpr Color kClear(0, 0, 0, 0);

Color Mix(const Color& a, const Color& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

// A soft vertical shading: lighter at the top of a shape of height h.
Color Shade(const Color& c, float y, float h, float amount = 0.18f) {
    const float k = 1.0f + amount * (y / h - 0.5f) * 2.0f;
    return Color(std::min(c.r * k, 1.0f), std::min(c.g * k, 1.0f), std::min(c.b * k, 1.0f), c.a);
}

// Value noise on a lattice, tiling with period `cells`.
float Hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

float Noise(float x, float y, int cells, std::uint32_t seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    auto at = [&](int i, int j) { return Hash(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed); };
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return a + (b - a) * sy;
}

// Several octaves over a picture of side `size`, tiling.
float Fractal(float x, float y, int size, std::uint32_t seed) {
    float sum = 0, weight = 0, amp = 1;
    for (int cells = 8; cells <= 64; cells *= 2) {
        sum += amp * Noise(x / size * cells, y / size * cells, cells, seed + static_cast<std::uint32_t>(cells));
        weight += amp;
        amp *= 0.55f;
    }
    return sum / weight;
}

void Surface(const fs::path& file, const Color& base, float grain, std::uint32_t seed) {
    constexpr int kSize = 128;
    DrawPicture(file, kSize, kSize, [&](float x, float y) {
        const float n = Fractal(x, y, kSize, seed);
        const float speck = Hash(static_cast<int>(x), static_cast<int>(y), seed + 7) > 0.93f ? 0.08f : 0.0f;
        const float k = 1.0f + grain * (n - 0.5f) * 2.0f + speck;
        return Color(std::min(base.r * k, 1.0f), std::min(base.g * k, 1.0f), std::min(base.b * k, 1.0f), 1.0f);
    });
}

// Horizontal ridges across a pedal face.
bool OnRidge(float y, float from, float to, float pitch) {
    if (y < from || y > to) return false;
    return std::fmod(y - from, pitch) < pitch * 0.38f;
}

void DrawHud(const fs::path& out) {
    fs::create_directories(out);
    const Color metal(0.62f, 0.65f, 0.70f, 1);
    const Color rubber(0.16f, 0.17f, 0.19f, 1);
    const Color ridge(0.34f, 0.36f, 0.40f, 1);

    // Steering wheel: rim, three spokes, a hub and a yellow mark at the top so its turn shows.
    DrawPicture(out / "Wheel.png", 256, 256, [&](float x, float y) {
        const float cx = 128, cy = 128;
        const float dx = x - cx, dy = y - cy;
        const float r = std::hypot(dx, dy);
        const float a = std::atan2(dy, dx);
        if (r > 124) return kClear;
        if (r > 96) {
            if (r > 116 && std::fabs(dx) < 12 && dy > 0) return Color(1.0f, 0.78f, 0.15f, 1);
            const float rim = 1.0f - std::fabs(r - 110) / 14.0f;
            return Mix(rubber, Color(0.32f, 0.33f, 0.36f, 1), rim * 0.8f);
        }
        if (r < 30) return r > 26 ? metal : Color(0.24f, 0.25f, 0.28f, 1);
        // Spokes at the bottom and to either side.
        for (float s : {-3.14159265f / 2.0f, 0.0f, 3.14159265f}) {
            const float diff = std::remainder(a - s, 2.0f * 3.14159265f);
            if (std::fabs(diff) * r < 11) return Shade(metal, y, 256, 0.25f);
        }
        return kClear;
    });
    DrawPicture(out / "GasPedal.png", 120, 200, [&](float x, float y) {
        const float d = RoundedBox(x, y, 120, 200, 22);
        if (d > 0) return kClear;
        if (d > -6) return metal;
        return OnRidge(y, 18, 182, 16) && std::fabs(x - 60) < 40 ? ridge : Shade(rubber, y, 200);
    });
    DrawPicture(out / "BrakePedal.png", 170, 130, [&](float x, float y) {
        const float d = RoundedBox(x, y, 170, 130, 22);
        if (d > 0) return kClear;
        if (d > -6) return metal;
        return OnRidge(y, 16, 114, 16) && std::fabs(x - 85) < 62 ? ridge : Shade(rubber, y, 130);
    });
    // Drive and reverse selectors: a light face that the display tints white or grey.
    DrawPicture(out / "Selector.png", 110, 110, [&](float x, float y) {
        const float d = RoundedBox(x, y, 110, 110, 24);
        if (d > 0) return kClear;
        if (d > -5) return Color(0.75f, 0.78f, 0.82f, 1);
        return Shade(Color(0.94f, 0.95f, 0.97f, 1), y, 110, 0.1f);
    });
    DrawPicture(out / "RoundButton.png", 100, 100, [&](float x, float y) {
        const float r = std::hypot(x - 50, y - 50);
        if (r > 48) return kClear;
        if (r > 44) return Color(0.85f, 0.88f, 0.92f, 0.95f);
        return Color(0.12f, 0.14f, 0.18f, 0.72f);
    });
    DrawPicture(out / "PauseIcon.png", 48, 48, [&](float x, float y) {
        const bool bar = (std::fabs(x - 16) < 6 || std::fabs(x - 32) < 6) && y > 6 && y < 42;
        return bar ? Color(1, 1, 1, 1) : kClear;
    });
    // A camera: body, lens and viewfinder.
    DrawPicture(out / "ViewIcon.png", 56, 48, [&](float x, float y) {
        const float body = RoundedBox(x - 4, y - 6, 48, 30, 6);
        const float lens = std::hypot(x - 28, y - 21);
        if (lens < 7) return kClear;
        if (lens < 11) return Color(1, 1, 1, 1);
        if (body < 0) return Color(1, 1, 1, 1);
        if (y >= 35 && y < 42 && x > 18 && x < 34) return Color(1, 1, 1, 1);
        return kClear;
    });
    // A dark, see-through panel behind the countdown, sliced.
    DrawPicture(out / "HudPanel.png", 64, 64, [&](float x, float y) {
        const float d = RoundedBox(x, y, 64, 64, 18);
        if (d > 0) return kClear;
        return d > -3 ? Color(0.85f, 0.88f, 0.92f, 0.8f) : Color(0.08f, 0.1f, 0.14f, 0.62f);
    });
    std::ofstream(out / "sprites.json") << "{\"pixelsPerUnit\": 100, \"padding\": 2,\n"
                                           " \"sprites\": {\"HudPanel\": {\"border\": [20, 20, 20, 20]}}}\n";
}

void DrawCanvasPictures(const fs::path& out) {
    fs::create_directories(out);
    // The precision bar: a frame, its fill and the parking sign beside it.
    DrawPicture(out / "BarFrame.png", 256, 40, [&](float x, float y) {
        const float d = RoundedBox(x, y, 256, 40, 14);
        if (d > 0) return kClear;
        return d > -3 ? Color(0.92f, 0.94f, 0.97f, 0.95f) : Color(0.06f, 0.08f, 0.12f, 0.7f);
    });
    DrawPicture(out / "BarFill.png", 240, 24, [&](float x, float y) {
        const float d = RoundedBox(x, y, 240, 24, 9);
        if (d > 0) return kClear;
        // Red on the left, green on the right: the fuller, the straighter.
        return Shade(Mix(Color(0.9f, 0.3f, 0.15f, 1), Color(0.25f, 0.85f, 0.3f, 1), x / 240.0f), y, 24, 0.3f);
    });
    DrawPicture(out / "ParkIcon.png", 64, 64, [&](float x, float y) {
        const float d = RoundedBox(x, y, 64, 64, 12);
        if (d > 0) return kClear;
        if (d > -3) return Color(1, 1, 1, 1);
        // The letter P: a stem and a bowl.
        const bool stem = x > 20 && x < 29 && y > 12 && y < 52;
        const float r = std::hypot(x - 33, y - 40);
        const bool bowl = x >= 29 && r < 13 && r > 5;
        const bool bars = x > 24 && x < 33 && ((y > 44 && y < 53) || (y > 27 && y < 36));
        return stem || bowl || bars ? Color(1, 1, 1, 1) : Color(0.12f, 0.38f, 0.8f, 1);
    });
}

void DrawSurfaces(const fs::path& out) {
    fs::create_directories(out);
    Surface(out / "Asphalt.png", Color(0.33f, 0.34f, 0.36f, 1), 0.22f, 11);
    Surface(out / "Grass.png", Color(0.36f, 0.55f, 0.26f, 1), 0.3f, 23);
    Surface(out / "Concrete.png", Color(0.70f, 0.69f, 0.66f, 1), 0.12f, 37);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: level-art <art folder> <assets folder>\n");
        return 2;
    }
    const fs::path art(argv[1]), assets(argv[2]);
    DrawHud(art / "Hud");
    DrawCanvasPictures(assets / "Resources" / "UI");
    DrawSurfaces(assets / "Textures" / "Level");
    std::printf("level-art: %s and %s\n", (art / "Hud").string().c_str(), assets.string().c_str());
    return 0;
}
