/*
 * Does the scalar maths behind rounding, tolerant comparison, interpolation, angle turning, spring
 * smoothing, powers of two and noise. The angle functions reduce a difference to a signed turn of
 * at most 180 degrees through Repeat and then move from the starting angle, so their results are
 * not wrapped back into 0..360. The one piece of state kept here is the frame time callback, read
 * by the smoothing overloads that take no delta; a spring's velocity lives with its caller.
 */
#include "platform/base/Mathf.h"

#include <glm/gtc/noise.hpp>
#include <glm/vec2.hpp>

namespace platform {

namespace {

Mathf::DeltaTimeSource g_deltaTimeSource = nullptr;

// Float to int without the undefined behaviour of an out-of-range cast: saturates, NaN is 0.
int ToIntSaturating(float f) {
    if (std::isnan(f)) return 0;
    // The literal rounds to 2147483648 as a float, one past the int range, so >= catches the first
    // value the cast could not hold. The largest float below it, 2147483520, converts exactly.
    if (f >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (f <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
}

}  // namespace

float Mathf::Round(float f) {
    // nearbyint follows the default rounding mode, which is round-half-to-even.
    return std::nearbyint(f);
}

int Mathf::RoundToInt(float f) { return ToIntSaturating(std::nearbyint(f)); }
int Mathf::FloorToInt(float f) { return ToIntSaturating(std::floor(f)); }
int Mathf::CeilToInt(float f) { return ToIntSaturating(std::ceil(f)); }

float Mathf::Min(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float m = *values.begin();
    for (float v : values) m = v < m ? v : m;
    return m;
}

float Mathf::Max(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float m = *values.begin();
    for (float v : values) m = v > m ? v : m;
    return m;
}

int Mathf::Min(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    int m = *values.begin();
    for (int v : values) m = v < m ? v : m;
    return m;
}

int Mathf::Max(std::initializer_list<int> values) {
    if (values.size() == 0) return 0;
    int m = *values.begin();
    for (int v : values) m = v > m ? v : m;
    return m;
}

bool Mathf::Approximately(float a, float b) {
    // The second term keeps the strict < usable at zero: for a = b = 0 the relative part is 0, and
    // 0 < 0 would call two equal zeros different. Near 1000 the tolerance is about 0.001.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // The target is unrolled to lie next to current: 350 towards 10 by 5 aims at 370 and gives
    // 355. Once within reach, the branch above returns target as passed in, here 10.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Critically damped spring, integrated exactly for a constant target; exp(-x) is
    // approximated by a rational polynomial that is accurate for the x a frame produces.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    // The spring aims at a point at most maxChange away, which caps its speed: with maxSpeed 5 and
    // smoothTime 0.2, a target 10 away is treated as 1 away.
    target = current - change;

    // Taken before the velocity is updated, as it needs the old one. With deltaTime 0 it is 0 and
    // decay is 1, so a value still on its way stays put.
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // Never overshoot: arriving past the target snaps onto it and stops. The velocity is
    // zero rather than (output - target) / deltaTime, which is 0/0 on a paused frame.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, CurrentDeltaTime());
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed) {
    return SmoothDampAngle(current, target, currentVelocity, smoothTime, maxSpeed, CurrentDeltaTime());
}

float Mathf::Repeat(float t, float length) {
    // floor makes a negative t wrap upwards: -30 with length 360 gives 330. Rounding can land on
    // length itself, as for -1e-9, and the clamp stops it going past either end.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

bool Mathf::IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 0) return 0;
    if (value > (1 << 30)) return 1 << 30;  // the largest power of two an int holds
    // Subtracting 1 first keeps an exact power as it is. The shifts then copy the top bit into
    // every lower one: 5 gives 4, binary 100, which fills to 111, and adding 1 makes 8.
    unsigned v = static_cast<unsigned>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 1) return 1;
    const int next = NextPowerOfTwo(value);
    if (next <= value) return next;  // value is a power of two, or beyond the largest
    const int prev = next >> 1;
    // A tie goes up: 6 is 2 away from both 4 and 8 and gives 8, while 5 gives 4.
    return (next - value) <= (value - prev) ? next : prev;
}

float Mathf::PerlinNoise(float x, float y) {
    // glm's classic noise lies in about -1..1 and is 0 on integer lattice points.
    return 0.5f + 0.5f * glm::perlin(glm::vec2(x, y));
}

void Mathf::SetDeltaTimeSource(DeltaTimeSource source) { g_deltaTimeSource = source; }

float Mathf::CurrentDeltaTime() { return g_deltaTimeSource != nullptr ? g_deltaTimeSource() : 0.02f; }

}  // namespace platform
