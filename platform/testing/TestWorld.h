#pragma once
// A fresh engine for one test: the type registry with the engine's types, an empty active
// scene, a manual clock, an in-memory key-value store and a log the test can read. The game's
// statics are reset when it is made and when it goes.

#include <functional>
#include <memory>

#include "platform/base/LogCapture.h"
#include "platform/runtime/World.h"

namespace platform::testing {

class TestWorld {
public:
    // Everything a library's RegisterTypes adds; tests of higher layers pass theirs.
    explicit TestWorld(std::function<void()> registerTypes = {});
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    World& world() { return *m_world; }
    CaptureLogSink& log() { return m_capture->sink(); }

    // One frame of `dt` seconds of real time (scaled time follows the time scale).
    void Step(float dt = 1.0f / 60.0f);
    void StepFrames(int frames, float dt = 1.0f / 60.0f);
    // Frames of `dt` until `seconds` of real time have passed (the last frame may be shorter).
    void StepSeconds(float seconds, float dt = 1.0f / 60.0f);

    // Extra per-library set-up that must run for every test world (input, physics).
    static void AddSetUp(std::function<void(TestWorld&)> fn);

private:
    std::unique_ptr<ScopedLogCapture> m_capture;
    std::unique_ptr<World> m_world;
};

}  // namespace platform::testing
