#include <algorithm>
#include <cmath>

#include "tools/common/PictureDraw.h"
#include "tools/frontart/Paint.h"
#include "tools/gallerygen/Gallery.h"

namespace gallerygen {

namespace fs = std::filesystem;
using platform::Color;

namespace {

using frontart::Capsule;
using frontart::Circle;
using frontart::Cover;
using frontart::kClear;
using frontart::Over;

// Coverage from a signed distance, one pixel of soft edge.
float Inside(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

}  // namespace

void WriteArt(const fs::path& assets) {
    const fs::path dir = assets / "Resources" / "UI" / "Screenshot";
    fs::create_directories(dir);
    // A white rounded button with a soft lower lip, tinted by its image's colour.
    tools::DrawPicture(dir / "Button.png", 240, 84, [](float x, float y) {
        if (tools::RoundedBox(x, y, 240, 84, 22) > 0) return kClear;
        const float lip = y < 10 ? 0.78f : 1.0f - 0.12f * (y / 84.0f);
        return Color(lip, lip, lip, 1);
    });
    // A round arrow button pointing left (the right one is the same turned round).
    auto arrow = [](bool right) {
        return [right](float x, float y) {
            if (right) x = 96 - x;
            Color c = Cover(Color(1, 1, 1, 0.9f), Inside(Circle(x, y, 48, 48, 46)));
            // The chevron: two thick strokes meeting at (36, 48).
            const float d = std::min(Capsule(x, y, 36, 48, 58, 70, 7), Capsule(x, y, 36, 48, 58, 26, 7));
            return Over(c, Cover(Color(0.13f, 0.17f, 0.25f, 1), Inside(d)));
        };
    };
    tools::DrawPicture(dir / "ArrowLeft.png", 96, 96, arrow(false));
    tools::DrawPicture(dir / "ArrowRight.png", 96, 96, arrow(true));
    // The spinner: a ring fading round from its bright head.
    tools::DrawPicture(dir / "Spinner.png", 96, 96, [](float x, float y) {
        const float r = std::hypot(x - 48, y - 48);
        const float ring = Inside(std::fabs(r - 36) - 8);
        const float angle = std::atan2(y - 48, x - 48);
        const float fade = 0.15f + 0.85f * (angle + 3.14159265f) / (2 * 3.14159265f);
        return Cover(Color(1, 1, 1, 1), ring * fade);
    });
    // The badge: a red dot with a white rim.
    tools::DrawPicture(dir / "Badge.png", 48, 48, [](float x, float y) {
        const Color rim = Cover(Color(1, 1, 1, 1), Inside(Circle(x, y, 24, 24, 23)));
        return Over(rim, Cover(Color(0.9f, 0.18f, 0.16f, 1), Inside(Circle(x, y, 24, 24, 19))));
    });
    // The gallery button: a camera on a blue round tile.
    tools::DrawPicture(dir / "GalleryButton.png", 120, 120, [](float x, float y) {
        Color c = Cover(Color(0.16f, 0.45f, 0.85f, 1), Inside(tools::RoundedBox(x - 4, y - 4, 112, 112, 28)));
        const Color white(1, 1, 1, 1);
        c = Over(c, Cover(white, Inside(tools::RoundedBox(x - 22, y - 30, 76, 52, 10))));
        c = Over(c, Cover(white, Inside(tools::RoundedBox(x - 44, y - 76, 30, 14, 4))));
        c = Over(c, Cover(Color(0.16f, 0.45f, 0.85f, 1), Inside(Circle(x, y, 60, 56, 17))));
        c = Over(c, Cover(white, Inside(Circle(x, y, 60, 56, 10))));
        return c;
    });
    // The logo stamped into every shot: a little yellow truck on a dark tile.
    tools::DrawPicture(dir / "Logo.png", 160, 96, [](float x, float y) {
        Color c = Cover(Color(0.1f, 0.12f, 0.18f, 0.85f), Inside(tools::RoundedBox(x, y, 160, 96, 16)));
        const Color yellow(1.0f, 0.78f, 0.1f, 1);
        c = Over(c, Cover(yellow, Inside(tools::RoundedBox(x - 16, y - 30, 84, 40, 4))));
        c = Over(c, Cover(yellow, Inside(tools::RoundedBox(x - 100, y - 30, 44, 52, 6))));
        c = Over(c, Cover(Color(0.55f, 0.8f, 0.95f, 1), Inside(tools::RoundedBox(x - 112, y - 56, 24, 18, 3))));
        for (float cx : {36.0f, 62.0f, 118.0f}) {
            c = Over(c, Cover(Color(0.05f, 0.05f, 0.05f, 1), Inside(Circle(x, y, cx, 28, 11))));
            c = Over(c, Cover(Color(0.75f, 0.75f, 0.75f, 1), Inside(Circle(x, y, cx, 28, 4))));
        }
        return c;
    });
}

}  // namespace gallerygen
