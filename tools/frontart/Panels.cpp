#include <cmath>

#include "tools/common/PictureDraw.h"
#include "tools/frontart/Art.h"
#include "tools/frontart/Paint.h"

namespace frontart {

namespace {

namespace fs = std::filesystem;
const Color kWhite(1, 1, 1, 1);
const Color kNavy(0.12f, 0.2f, 0.38f, 1);

}  // namespace

void DrawSplash(const fs::path& out) {
    fs::create_directories(out);
    // The studio's mark: a navy disc with a gold ring and a white letter, the name beside it.
    const TextMask letter(BoldFace(), "P", 150);
    const TextMask name(BoldFace(), "PALLIX", 96, 4.0f);
    const TextMask games(RegularFace(), "GAMES", 46, 18.0f);
    Draw(out / "StudioLogo.png", 700, 300, [&](float x, float y) {
        Color c = kClear;
        const float disc = Circle(x, y, 140, 150, 118);
        if (disc < 0) {
            c = Mix(kNavy, Color(0.22f, 0.38f, 0.66f, 1), (y - 32) / 236.0f);
            if (disc > -14 && disc < -6) c = Color(1.0f, 0.76f, 0.2f, 1);
            c = Over(c, Cover(kWhite, TextAt(letter, x, y, 146, 142)));
        }
        c = Over(c, Cover(kNavy, TextAt(name, x, y, 482, 168)));
        c = Over(c, Cover(Color(0.4f, 0.45f, 0.55f, 1), TextAt(games, x, y, 482, 82)));
        return c;
    });
    // The game's title under its truck, yellow letters outlined in dark blue.
    const TextMask title(BoldFace(), "TRUCK PARKING", 76, 2.0f);
    Draw(out / "GameLogo.png", 820, 420, [&](float x, float y) {
        Color c = TruckAt(x - 205, y - 150, 0.9f);
        const float edge = TextAt(title, x, y, 410, 80, 7);
        c = Over(c, Cover(kNavy, edge));
        const float face = TextAt(title, x, y, 410, 80);
        c = Over(c, Cover(Mix(Color(1.0f, 0.62f, 0.1f, 1), Color(1.0f, 0.9f, 0.3f, 1), (y - 50) / 80.0f), face));
        return c;
    });
}

void DrawDaily(const fs::path& out) {
    fs::create_directories(out);
    // The window: a navy rim, a blue header band for the title, a cream body.
    Draw(out / "Panel.png", 920, 500, [](float x, float y) {
        const float d = Box(x, y, 0, 0, 920, 500, 44);
        if (d > 0) return kClear;
        if (d > -9) return kNavy;
        if (y > 404) return Mix(Color(0.2f, 0.45f, 0.85f, 1), Color(0.36f, 0.62f, 0.98f, 1), (y - 404) / 90.0f);
        if (y > 396) return Color(0.16f, 0.33f, 0.66f, 1);
        return Mix(Color(0.95f, 0.92f, 0.84f, 1), Color(1.0f, 0.98f, 0.93f, 1), y / 396.0f);
    });
    auto card = [](const Color& face) {
        return [face](float x, float y) {
            const float d = Box(x, y, 0, 0, 150, 196, 22);
            if (d > 0) return kClear;
            if (d > -5) return kWhite;
            return Shade(face, y, 196, 0.12f);
        };
    };
    Draw(out / "Cell.png", 150, 196, card(Color(0.8f, 0.88f, 0.98f, 1)));
    const auto got = card(Color(0.46f, 0.8f, 0.4f, 1));
    Draw(out / "CellGot.png", 150, 196, [got](float x, float y) {
        Color c = got(x, y);
        // The tick sits in the lower corner, clear of the day's label, the coin and the reward.
        if (Circle(x, y, 128, 60, 15) < 0) {
            c = kWhite;
            if (Capsule(x, y, 120, 61, 126, 54, 3.0f) < 0 || Capsule(x, y, 126, 54, 137, 67, 3.0f) < 0) c = Color(0.25f, 0.62f, 0.25f, 1);
        }
        return c;
    });
    // A gold coin with a raised star.
    Draw(out / "Coin.png", 84, 84, [](float x, float y) {
        const float d = Circle(x, y, 42, 42, 40);
        if (d > 0) return kClear;
        const Color gold(1.0f, 0.78f, 0.16f, 1), deep(0.82f, 0.52f, 0.06f, 1);
        if (d > -6) return deep;
        Color face = Shade(gold, y, 84, 0.2f);
        if (tools::InStar(x - 14, y - 13, 56)) face = Mix(face, Color(1.0f, 0.93f, 0.55f, 1), 0.8f);
        return face;
    });
    Draw(out / "Close.png", 76, 76, [](float x, float y) {
        const float d = Circle(x, y, 38, 38, 36);
        if (d > 0) return kClear;
        if (d > -5) return kWhite;
        if (Capsule(x, y, 25, 25, 51, 51, 5) < 0 || Capsule(x, y, 25, 51, 51, 25, 5) < 0) return kWhite;
        return Shade(Color(0.88f, 0.25f, 0.22f, 1), y, 76, 0.16f);
    });
}

}  // namespace frontart
