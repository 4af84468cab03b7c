#pragma once
// The game's one shared random number generator (xorshift128). Not thread-safe: like the
// rest of the engine it is used from the main thread.

#include <cstdint>

#include "platform/base/Color.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"

namespace platform {

class Random {
public:
    // The generator's whole state, to save and restore a sequence.
    struct State {
        std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    // Starts a fresh, repeatable sequence for this seed.
    static void InitState(int seed);
    // Back to the fixed start-up seed, so each test begins from the same sequence.
    static void Reset();
    static State state();
    static void state(const State& s);

    // An int in [min, max): max itself is never returned. With max < min the result lies in
    // (max, min]; with max == min it is min.
    static int Range(int min, int max);
    // A float in [min, max], both ends included (either order).
    static float Range(float min, float max);
    // A float in [0, 1], both ends included.
    static float value();

    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();
    // A uniformly distributed rotation.
    static Quaternion rotation();
    static Quaternion rotationUniform() { return rotation(); }

    // A colour from ranges of hue, saturation, value and alpha, each 0..1.
    static Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                          float saturationMax = 1.0f, float valueMin = 0.0f, float valueMax = 1.0f,
                          float alphaMin = 1.0f, float alphaMax = 1.0f);

private:
    static std::uint32_t NextUInt();
};

}  // namespace platform
