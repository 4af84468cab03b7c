/*
 * Reads and sets the clocks in the current world's TimeState, so the answers follow whichever
 * world is current. During a fixed step, time and unscaledDeltaTime switch to their fixed
 * counterparts.
 */
#include "platform/runtime/Time.h"

#include <algorithm>

#include "platform/runtime/World.h"

namespace platform {

namespace {
TimeState& T() { return World::Current().time(); }
}  // namespace

float Time::deltaTime() { return T().deltaTime; }
float Time::unscaledDeltaTime() { return T().inFixedTimeStep ? fixedUnscaledDeltaTime() : T().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
// With a step of 0.02 and a time scale of 0.5, one step stands for 0.04 real seconds.
float Time::fixedUnscaledDeltaTime() {
    // No fixed step runs while the time scale is 0; the step itself is the nearest answer then.
    return T().timeScale > 0.0f ? T().fixedDeltaTime / T().timeScale : T().fixedDeltaTime;
}
// The floor keeps the step above zero.
void Time::fixedDeltaTime(float v) { T().fixedDeltaTime = std::max(v, 0.0001f); }
float Time::maximumDeltaTime() { return T().maximumDeltaTime; }
// Clamped against the fixed step of this moment, so set fixedDeltaTime first when changing both.
void Time::maximumDeltaTime(float v) { T().maximumDeltaTime = std::max(v, T().fixedDeltaTime); }
float Time::timeScale() { return T().timeScale; }
void Time::timeScale(float v) { T().timeScale = std::max(v, 0.0f); }
float Time::time() { return static_cast<float>(T().inFixedTimeStep ? T().fixedTime : T().time); }
double Time::timeAsDouble() { return T().inFixedTimeStep ? T().fixedTime : T().time; }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtimeSinceStartup); }
int Time::frameCount() { return T().frameCount; }
bool Time::inFixedTimeStep() { return T().inFixedTimeStep; }

}  // namespace platform
