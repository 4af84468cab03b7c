/*
 * Paints the menu's pictures point by point and writes them as PNGs, with the settings for the
 * sliced button. Each picture is a function from a point to a colour, with y going up, that is
 * handed to Draw. The order of the tests matters: where a picture returns early the first match
 * wins, while TruckAt lays each part over the earlier ones. The small symbols go through Icon,
 * which adds their shadow.
 */
#include <cmath>
#include <fstream>

#include "tools/frontart/Art.h"
#include "tools/frontart/Paint.h"

namespace frontart {

namespace {

namespace fs = std::filesystem;
constexpr float kPi = 3.14159265f;

const Color kWhite(1, 1, 1, 1);
const Color kShadow(0, 0, 0, 0.28f);

// A white glyph with a soft shadow below it, for icons laid over tinted buttons.
Color Glyph(bool inside, bool shadow) {
    if (inside) return kWhite;
    return shadow ? kShadow : kClear;
}

// A speaker: box and cone, centred a little left of the middle of a 96-pixel icon.
bool Speaker(float x, float y) {
    return Box(x, y, 18, 36, 16, 24, 3) < 0 || InPolygon(x, y, {{30, 38}, {50, 22}, {50, 74}, {30, 58}});
}

// Two heads, two stems and a slanted beam. The second head and the foot of its stem sit 30 right
// of and 8 above the first; move them together to keep the parts joined.
bool Note(float x, float y) {
    return Circle(x, y, 34, 28, 11) < 0 || Circle(x, y, 64, 36, 11) < 0 || Capsule(x, y, 43, 28, 43, 76, 3.5f) < 0 ||
           Capsule(x, y, 73, 36, 73, 82, 3.5f) < 0 || InPolygon(x, y, {{40, 70}, {76, 80}, {76, 90}, {40, 80}});
}

bool Gear(float x, float y) {
    const float dx = x - 48, dy = y - 48;
    const float r = std::hypot(dx, dy);
    const float a = std::atan2(dy, dx);
    // Place within one of eight 45-degree sectors, 0 to 1. atan2 can be negative and fmod keeps
    // the sign, hence the added full turn. At 22.5 degrees it is 0.5, so the outline reaches 38;
    // at 5 degrees it is 0.11 and the outline is 30.
    const float tooth = std::fmod(a + kPi * 2.0f, kPi / 4.0f) / (kPi / 4.0f);
    const float outer = tooth > 0.3f && tooth < 0.7f ? 38.0f : 30.0f;
    return r < outer && r > 12.0f;
}

bool Cross(float x, float y, float cx, float cy, float size, float thick) {
    return Capsule(x, y, cx - size, cy - size, cx + size, cy + size, thick) < 0 || Capsule(x, y, cx - size, cy + size, cx + size, cy - size, thick) < 0;
}

void Icon(const fs::path& file, const std::function<bool(float, float)>& shape) {
    // A point is in shadow when the shape covers the point 3 above it, which puts the shadow 3
    // pixels below the glyph.
    Draw(file, 96, 96, [&](float x, float y) { return Glyph(shape(x, y), shape(x, y + 3)); });
}

}  // namespace

Color TruckAt(float x, float y, float s) {
    // Brings the point back to the 460 x 250 frame that the numbers below are in; at s = 0.5,
    // (115, 50) becomes (230, 100). `s` must not be 0.
    x /= s;
    y /= s;
    Color c = kClear;
    const Color yellow(1.0f, 0.78f, 0.12f, 1), orange(0.95f, 0.45f, 0.1f, 1), dark(0.18f, 0.19f, 0.22f, 1);
    // The dump bed, with ribs and a darker rim.
    if (InPolygon(x, y, {{28, 84}, {322, 84}, {328, 200}, {18, 214}})) {
        Color bed = Shade(orange, y - 84, 130, 0.2f);
        // Ribs 6 wide every 58 from x = 28; the limits drop the ones at 28 and 318, leaving 86,
        // 144, 202 and 260.
        const float rib = std::fmod(x - 28, 58.0f);
        if (rib < 6 && x > 40 && x < 310) bed = Mix(bed, dark, 0.25f);
        // The slope follows the bed's top edge, which falls 14 over 310, so the rim stays about 18
        // thick.
        if (y > 196 - (x - 18) * 0.045f) bed = Mix(bed, dark, 0.35f);
        c = Over(c, bed);
    }
    if (Capsule(x, y, 322, 190, 322, 232, 5) < 0) c = Over(c, Color(0.55f, 0.57f, 0.6f, 1));
    // Chassis under everything in front of the wheels.
    if (Box(x, y, 36, 58, 404, 28, 6) < 0) c = Over(c, dark);
    // The cab, its window, lights and bumper.
    if (Box(x, y, 332, 80, 108, 124, 16) < 0) c = Over(c, Shade(yellow, y - 80, 124, 0.18f));
    if (Box(x, y, 352, 140, 72, 48, 9) < 0) c = Over(c, Mix(Color(0.55f, 0.8f, 0.95f, 1), kWhite, (y - 140) / 90.0f));
    if (Box(x, y, 338, 96, 90, 6, 3) < 0) c = Over(c, Mix(yellow, dark, 0.3f));
    if (Box(x, y, 428, 100, 14, 18, 4) < 0) c = Over(c, Color(1.0f, 0.97f, 0.75f, 1));
    if (Box(x, y, 426, 66, 28, 16, 5) < 0) c = Over(c, Color(0.6f, 0.62f, 0.66f, 1));
    // Wheels: tyre, rim, hub.
    for (float wx : {96.0f, 300.0f, 384.0f}) {
        const float d = Circle(x, y, wx, 46, 40);
        if (d < 0) {
            Color wheel = Color(0.13f, 0.13f, 0.15f, 1);
            // From large to small, each replacing the last: a hub tested before the rim would be
            // lost under it.
            if (Circle(x, y, wx, 46, 20) < 0) wheel = Shade(Color(0.72f, 0.74f, 0.78f, 1), y - 26, 40);
            if (Circle(x, y, wx, 46, 7) < 0) wheel = dark;
            c = Over(c, wheel);
        }
    }
    return c;
}

void DrawMenu(const fs::path& out) {
    fs::create_directories(out);
    // The sky, stretched over the screen: deep blue above, pale at the horizon.
    Draw(out / "Sky.png", 8, 256, [](float, float y) { return Mix(Color(0.78f, 0.9f, 0.98f, 1), Color(0.3f, 0.58f, 0.9f, 1), y / 256.0f); });
    // Rolling hills, two rows.
    Draw(out / "Hills.png", 640, 180, [](float x, float y) {
        // The sums of sines stay within 78 to 162 for the back row and 39 to 101 for the front,
        // inside the 180-pixel height.
        const float back = 120 + 28 * std::sin(x * 0.011f + 0.6f) + 14 * std::sin(x * 0.027f + 2.0f);
        const float front = 70 + 22 * std::sin(x * 0.016f + 1.7f) + 9 * std::sin(x * 0.043f);
        if (y < front) return Shade(Color(0.33f, 0.66f, 0.3f, 1), y, front, 0.12f);
        if (y < back) return Shade(Color(0.5f, 0.78f, 0.45f, 1), y, back, 0.1f);
        return kClear;
    });
    // A cloud of overlapping puffs with a soft underside.
    Draw(out / "Cloud.png", 240, 120, [](float x, float y) {
        const bool in = Circle(x, y, 70, 48, 38) < 0 || Circle(x, y, 120, 64, 50) < 0 || Circle(x, y, 172, 50, 36) < 0 ||
                        Box(x, y, 40, 14, 165, 40, 20) < 0;
        if (!in) return kClear;
        return Mix(Color(0.86f, 0.91f, 0.97f, 1), kWhite, (y - 14) / 60.0f);
    });
    // The yard: asphalt with a kerb along its top and white bay lines.
    Draw(out / "Ground.png", 640, 140, [](float x, float y) {
        if (y > 128) return Color(0.8f, 0.8f, 0.78f, 1);
        if (y > 120) return Color(0.95f, 0.8f, 0.2f, 1);
        // Grain of at most 0.02 either way, from sines and not random numbers, so the picture is
        // the same on each run.
        const float grain = 0.02f * std::sin(x * 1.7f + y * 2.3f) * std::sin(x * 0.31f - y * 0.77f);
        Color asphalt(0.34f + grain, 0.35f + grain, 0.38f + grain, 1);
        const float bay = std::fmod(x, 160.0f);
        if (bay < 8 && y > 40) asphalt = Color(0.93f, 0.93f, 0.9f, 1);
        if (y < 10 && std::fmod(x, 80.0f) < 44) asphalt = Color(0.93f, 0.93f, 0.9f, 1);
        return asphalt;
    });
    Draw(out / "Truck.png", 460, 250, [](float x, float y) { return TruckAt(x, y, 1.0f); });

    // A glossy button face to tint: white above, greyer below, a darker foot; 44-pixel corners.
    Draw(out / "Button.png", 120, 120, [](float x, float y) {
        const float d = Box(x, y, 0, 0, 120, 120, 40);
        if (d > 0) return kClear;
        // The foot below 12 and the gloss above 84 lie inside the 44-pixel borders, 0 to 44 and 76
        // to 120, so slicing does not stretch them taller.
        if (y < 12 && d < -1) return Color(0.62f, 0.62f, 0.66f, 1);
        Color face = Mix(Color(0.82f, 0.82f, 0.86f, 1), kWhite, (y - 12) / 108.0f);
        if (y > 84 && d < -6) face = Mix(face, kWhite, 0.5f);
        return d > -3 ? Mix(face, Color(0.55f, 0.55f, 0.6f, 1), 0.5f) : face;
    });
    Draw(out / "Round.png", 120, 120, [](float x, float y) {
        const float d = Circle(x, y, 60, 60, 58);
        if (d > 0) return kClear;
        Color face = Mix(Color(0.78f, 0.78f, 0.84f, 1), kWhite, y / 120.0f);
        if (Circle(x, y, 60, 74, 40) < 0 && y > 70) face = Mix(face, kWhite, 0.45f);
        return d > -4 ? Mix(face, Color(0.5f, 0.5f, 0.56f, 1), 0.6f) : face;
    });

    Icon(out / "Gear.png", Gear);
    Icon(out / "SoundOn.png", [](float x, float y) {
        const float r = std::hypot(x - 50, y - 48);
        // Two arcs about the cone's mouth at x = 50, cut to a wedge of nearly 48 degrees either
        // side.
        const bool wave = x > 54 && ((r > 14 && r < 20) || (r > 26 && r < 32)) && std::fabs(y - 48) < (x - 50) * 1.1f;
        return Speaker(x, y) || wave;
    });
    Icon(out / "SoundOff.png", [](float x, float y) { return Speaker(x, y) || Cross(x, y, 70, 48, 10, 4); });
    Icon(out / "MusicOn.png", Note);
    Icon(out / "MusicOff.png", [](float x, float y) {
        // The wider capsule cuts the note away around the slash, so that a clear gap separates
        // them.
        return (Note(x, y) && Capsule(x, y, 20, 84, 80, 14, 7) > 0) || Capsule(x, y, 20, 84, 80, 14, 4) < 0;
    });
    Icon(out / "Back.png", [](float x, float y) {
        // A concave outline, as are the ribbon's tails: InPolygon must go on handling these.
        return InPolygon(x, y, {{18, 48}, {46, 76}, {46, 58}, {78, 58}, {78, 38}, {46, 38}, {46, 20}});
    });
    Icon(out / "Close.png", [](float x, float y) { return Cross(x, y, 48, 48, 22, 7); });
    Icon(out / "Play.png", [](float x, float y) { return InPolygon(x, y, {{30, 18}, {80, 48}, {30, 78}}); });

    // A level tile: a warm rounded square with a white rim, lighter at the top.
    Draw(out / "LevelTile.png", 190, 190, [](float x, float y) {
        const float d = Box(x, y, 0, 0, 190, 190, 36);
        if (d > 0) return kClear;
        if (d > -7) return Mix(kWhite, Color(0.85f, 0.85f, 0.85f, 1), y < 40 ? 0.6f : 0.0f);
        Color face = Mix(Color(0.96f, 0.5f, 0.08f, 1), Color(1.0f, 0.8f, 0.22f, 1), y / 190.0f);
        if (y < 24) face = Mix(face, Color(0.6f, 0.25f, 0.05f, 1), 0.35f);
        if (y > 120 && d < -16 && Box(x, y, 20, 120, 150, 52, 20) < 0) face = Mix(face, kWhite, 0.22f);
        return face;
    });
    // What a locked tile wears over it.
    Draw(out / "LockedTile.png", 190, 190, [](float x, float y) {
        // Same box and corner radius as LevelTile; change both together or the cover will not
        // match the tile's edge.
        return Box(x, y, 0, 0, 190, 190, 36) < 0 ? Color(0.22f, 0.26f, 0.34f, 0.82f) : kClear;
    });
    // A padlock: a steel shackle and a golden body with its keyhole.
    Draw(out / "Lock.png", 90, 110, [](float x, float y) {
        const float ring = std::hypot(x - 45, y - 62);
        // The body is tested before the shackle and reaches y = 64, so it hides the shackle's
        // ends, which stop at 56.
        if (Box(x, y, 8, 4, 74, 60, 12) < 0) {
            if (Circle(x, y, 45, 40, 8) < 0 || Box(x, y, 41, 16, 8, 22, 3) < 0) return Color(0.3f, 0.2f, 0.05f, 1);
            return Shade(Color(1.0f, 0.76f, 0.18f, 1), y - 4, 60, 0.2f);
        }
        if (ring > 22 && ring < 32 && y > 56) return Shade(Color(0.72f, 0.75f, 0.8f, 1), y - 56, 40);
        return kClear;
    });
    // The title ribbon: a red band with folded tails.
    Draw(out / "Ribbon.png", 720, 130, [](float x, float y) {
        const Color red(0.86f, 0.2f, 0.2f, 1), deep(0.55f, 0.1f, 0.12f, 1);
        // The band is tested first and, above y = 20, covers the inner 30 pixels of each tail, 80
        // to 110 on the left, so the tails seem to pass behind it.
        if (Box(x, y, 80, 20, 560, 100, 14) < 0) {
            Color band = Shade(red, y - 20, 100, 0.16f);
            if (y > 110 || y < 28) band = Mix(band, deep, 0.25f);
            return band;
        }
        if (InPolygon(x, y, {{0, 0}, {110, 0}, {110, 90}, {0, 90}, {36, 45}}) || InPolygon(x, y, {{720, 0}, {610, 0}, {610, 90}, {720, 90}, {684, 45}}))
            return Shade(deep, y, 90, 0.1f);
        return kClear;
    });

    // The border must be at least Button's corner radius of 40, or stretching would distort the
    // corners.
    std::ofstream(out / "sprites.json") << "{\"pixelsPerUnit\": 100, \"padding\": 2,\n"
                                           " \"sprites\": {\"Button\": {\"border\": [44, 44, 44, 44]}}}\n";
}

}  // namespace frontart
