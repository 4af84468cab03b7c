/*
 * Converts colours between float, byte and hue-based forms and blends them. Both clamped blends
 * limit t and pass on to their unclamped versions, and byte channels go through two helpers that
 * keep values in range before the cast.
 */
#include "platform/base/Color.h"

#include <cassert>
#include <cmath>

#include "platform/base/Mathf.h"

namespace platform {

namespace {

std::uint8_t ToByte(float channel) {
    // Clamping comes first because casting an out-of-range float to a byte is undefined. 0.2 gives
    // 51, and an HDR 3.0 gives 255.
    return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
}

// Blends in float and truncates, keeping the result a valid byte even for t outside 0..1.
std::uint8_t BlendByte(std::uint8_t x, std::uint8_t y, float t) {
    const float v = static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t;
    // Written as a negation so that NaN also ends here instead of reaching the cast.
    if (!(v > 0.0f)) return 0;
    if (v >= 255.0f) return 255;
    return static_cast<std::uint8_t>(v);
}

}  // namespace

float& Color::operator[](int i) {
    assert(i >= 0 && i < 4 && "Color index out of range");
    switch (i) {
        case 1: return g;
        case 2: return b;
        case 3: return a;
        // With asserts compiled out, negative indices land on r and those above 3 on a.
        default: return i <= 0 ? r : a;
    }
}

// The cast only shares the switch; the channel is returned by value.
float Color::operator[](int i) const { return const_cast<Color&>(*this)[i]; }

float Color::maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

Color Color::Lerp(const Color& x, const Color& y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color out(v, v, v, 1.0f);
    if (s != 0.0f) {
        // The hue wraps, so 1.0 is red again like 0. For h = 0.25, s = v = 1: h6 is 1.5, sector 1,
        // f 0.5, giving (0.5, 1, 0).
        const float h6 = Mathf::Repeat(h, 1.0f) * 6.0f;
        const int sector = static_cast<int>(std::floor(h6)) % 6;
        const float f = h6 - std::floor(h6);
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * f);
        const float t = v * (1.0f - s * (1.0f - f));
        switch (sector) {
            case 0: out = Color(v, t, p); break;
            case 1: out = Color(q, v, p); break;
            case 2: out = Color(p, v, t); break;
            case 3: out = Color(p, q, v); break;
            case 4: out = Color(t, p, v); break;
            default: out = Color(v, p, q); break;
        }
    }
    if (!hdr) {
        out.r = Mathf::Clamp01(out.r);
        out.g = Mathf::Clamp01(out.g);
        out.b = Mathf::Clamp01(out.b);
    }
    return out;
}

void Color::RGBToHSV(const Color& c, float& h, float& s, float& v) {
    const float maxC = Mathf::Max(Mathf::Max(c.r, c.g), c.b);
    const float minC = Mathf::Min(Mathf::Min(c.r, c.g), c.b);
    const float delta = maxC - minC;
    v = maxC;
    s = maxC > 0.0f ? delta / maxC : 0.0f;
    // Greys have no hue; returning here also avoids dividing by zero.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float hue;
    // Exact comparison works because maxC is a copy of one channel.
    if (maxC == c.r) {
        hue = (c.g - c.b) / delta;
    } else if (maxC == c.g) {
        hue = 2.0f + (c.b - c.r) / delta;
    } else {
        hue = 4.0f + (c.r - c.g) / delta;
    }
    hue /= 6.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.083, wrapped to 0.917.
    if (hue < 0.0f) hue += 1.0f;
    h = hue;
}

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32::operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

std::uint8_t& Color32::operator[](int i) {
    assert(i >= 0 && i < 4 && "Color32 index out of range");
    switch (i) {
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: return i <= 0 ? r : a;
    }
}

std::uint8_t Color32::operator[](int i) const { return const_cast<Color32&>(*this)[i]; }

Color32 Color32::Lerp(const Color32& x, const Color32& y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

Color32 Color32::LerpUnclamped(const Color32& x, const Color32& y, float t) {
    return {BlendByte(x.r, y.r, t), BlendByte(x.g, y.g, t), BlendByte(x.b, y.b, t), BlendByte(x.a, y.a, t)};
}

}  // namespace platform
