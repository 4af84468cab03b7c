/*
 * Sets up global engine state around a World for one test, drives its frames, and takes the world
 * down before the store and log capture.
 */
#include "platform/testing/TestWorld.h"

#include <vector>

#include "platform/base/Application.h"
#include "platform/base/KeyValueStore.h"
#include "platform/base/Random.h"
#include "platform/runtime/RuntimeTypes.h"

namespace platform::testing {

namespace {
// A function-local static is built on first use, so AddSetUp works even from another file's static
// initialiser.
std::vector<std::function<void(TestWorld&)>>& SetUps() {
    static std::vector<std::function<void(TestWorld&)>> list;
    return list;
}
}  // namespace

void TestWorld::AddSetUp(std::function<void(TestWorld&)> fn) { SetUps().push_back(std::move(fn)); }

TestWorld::TestWorld(std::function<void()> registerTypes) {
    m_capture = std::make_unique<ScopedLogCapture>(true);
    RegisterRuntimeTypes();
    if (registerTypes) registerTypes();
    Application::Reset();
    Random::Reset();
    PlayerPrefs::SetStore(KeyValueStore::InMemory());
    m_world = std::make_unique<World>();
    // Last, because the set-ups receive this object and may use its world.
    for (auto& fn : SetUps()) fn(*this);
}

TestWorld::~TestWorld() {
    m_world.reset();
    PlayerPrefs::SetStore(nullptr);
    m_capture.reset();
}

void TestWorld::Step(float dt) { m_world->Step(dt); }

void TestWorld::StepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) m_world->Step(dt);
}

void TestWorld::StepSeconds(float seconds, float dt) {
    double left = seconds;
    // dt must be above zero for the loop to end. 0.05 seconds at 0.02 gives 0.02, 0.02, 0.01; the
    // threshold stops a rounding remainder from becoming an extra frame.
    while (left > 1e-6) {
        float d = static_cast<float>(std::min<double>(dt, left));
        m_world->Step(d);
        left -= d;
    }
}

}  // namespace platform::testing
