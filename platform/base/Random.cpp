#include "platform/base/Random.h"

#include <cmath>
#include <random>

#include "platform/base/Mathf.h"

namespace platform {

namespace {

constexpr int kResetSeed = 0x5eed;
constexpr double kTwoPi = 6.28318530717958647692;

Random::State Seeded(int seed) {
    // Spread one 32-bit seed over the four state words (the multiplier is Knuth's, as in the
    // Mersenne Twister's initialisation); the +1 keeps the state from ever being all zero.
    Random::State s;
    s.s0 = static_cast<std::uint32_t>(seed);
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
    return s;
}

// A new process starts from an unpredictable seed; tests call Random::Reset() for a known one.
Random::State& Current() {
    static Random::State state = Seeded(static_cast<int>(std::random_device{}()));
    return state;
}

}  // namespace

void Random::InitState(int seed) { Current() = Seeded(seed); }

void Random::Reset() { InitState(kResetSeed); }

Random::State Random::state() { return Current(); }

void Random::state(const State& s) {
    // An all-zero state would return zeros for ever.
    if (s.s0 == 0 && s.s1 == 0 && s.s2 == 0 && s.s3 == 0) {
        Reset();
        return;
    }
    Current() = s;
}

std::uint32_t Random::NextUInt() {
    State& s = Current();
    std::uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

int Random::Range(int min, int max) {
    if (min == max) return min;
    // Scale a 32-bit draw onto the span (multiply-shift keeps it unbiased enough and free of
    // the low-bit patterns a modulo would expose). The span is computed in 64 bits so that
    // Range(INT_MIN, INT_MAX) does not overflow.
    const std::int64_t lo = min, hi = max;
    const std::uint64_t span = static_cast<std::uint64_t>(lo < hi ? hi - lo : lo - hi);
    const std::int64_t offset = static_cast<std::int64_t>((static_cast<std::uint64_t>(NextUInt()) * span) >> 32);
    return static_cast<int>(lo < hi ? lo + offset : lo - offset);
}

float Random::value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

float Random::Range(float min, float max) {
    const float t = value();
    const float v = min + (max - min) * t;
    const float lo = Mathf::Min(min, max), hi = Mathf::Max(min, max);
    if (t >= 1.0f) return max;
    return Mathf::Clamp(v, lo, hi);
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    const double z = 2.0 * value() - 1.0;
    const double phi = kTwoPi * value();
    const double r = std::sqrt(Mathf::Max(0.0f, static_cast<float>(1.0 - z * z)));
    return Vector3(static_cast<float>(r * std::cos(phi)), static_cast<float>(r * std::sin(phi)),
                   static_cast<float>(z))
        .normalized();
}

Quaternion Random::rotation() {
    // Uniform over rotations: three uniform numbers mapped onto the unit 4-sphere.
    const double u1 = value(), u2 = value(), u3 = value();
    const double a = std::sqrt(1.0 - u1), b = std::sqrt(u1);
    const Quaternion q(static_cast<float>(a * std::sin(kTwoPi * u2)), static_cast<float>(a * std::cos(kTwoPi * u2)),
                       static_cast<float>(b * std::sin(kTwoPi * u3)), static_cast<float>(b * std::cos(kTwoPi * u3)));
    return q.normalized();
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax, float alphaMin, float alphaMax) {
    const float h = Mathf::Lerp(hueMin, hueMax, value());
    const float s = Mathf::Lerp(saturationMin, saturationMax, value());
    const float v = Mathf::Lerp(valueMin, valueMax, value());
    Color c = Color::HSVToRGB(h, s, v, true);
    c.a = Mathf::Lerp(alphaMin, alphaMax, value());
    return c;
}

}  // namespace platform
