#pragma once
// The game's clocks, read from the current world.

namespace platform {

class Time {
public:
    // Scaled by timeScale and capped at maximumDeltaTime; inside FixedUpdate, the fixed step.
    static float deltaTime();
    // Inside FixedUpdate, fixedUnscaledDeltaTime.
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    // The real time one fixed step stands for: the step divided by the time scale.
    static float fixedUnscaledDeltaTime();
    static void fixedDeltaTime(float v);
    static float maximumDeltaTime();
    static void maximumDeltaTime(float v);
    static float timeScale();
    static void timeScale(float v);  // negative values are clamped to 0
    // Game time (scaled) at the start of the frame; in FixedUpdate, the fixed time.
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float fixedTime();
    static float realtimeSinceStartup();
    static int frameCount();
    static bool inFixedTimeStep();
};

}  // namespace platform
