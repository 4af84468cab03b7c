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

#include "tools/common/PictureDraw.h"

namespace {

using platform::Color;
namespace fs = std::filesystem;
using tools::InStar;
using tools::RoundedBox;

void Draw(const fs::path& file, int w, int h, const std::function<Color(float, float)>& at) { tools::DrawPicture(file, w, h, at); }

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
