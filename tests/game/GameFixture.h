#pragma once
// A fresh world with the game's types and the game's own assets, for the game's tests: frames
// of one physics step each, flat or tilted ground, and the authored trucks.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/GameTypes.h"
#include "platform/base/Application.h"
#include "platform/base/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/Transform.h"
#include "platform/testing/TestWorld.h"

namespace game_testing {

inline void UseGameAssets() {
    platform::ApplicationSettings s;
    s.dataPath = GAME_ASSETS_DIR;
    platform::Application::Configure(s);
}

// A static slab whose top face passes through `at`, tilted about x by `pitch` degrees (positive:
// the ground rises towards +z).
inline platform::GameObject* Ground(const platform::Vector3& at = platform::Vector3::zero(), float pitch = 0.0f,
                                    float extent = 400.0f) {
    using namespace platform;
    GameObject* go = GameObject::Create("Ground");
    const Quaternion tilt = Quaternion::Euler(-pitch, 0.0f, 0.0f);
    go->transform()->SetPositionAndRotation(at - tilt * Vector3(0.0f, 0.5f, 0.0f), tilt);
    go->AddComponent<BoxCollider>()->size(Vector3(extent, 1.0f, extent));
    return go;
}

// One of the authored trucks ("Car" or "Car02") standing at `at`, facing `yaw` degrees.
inline platform::GameObject* Truck(const std::string& name, const platform::Vector3& at = platform::Vector3(0, 1, 0),
                                   float yaw = 0.0f) {
    using namespace platform;
    auto* source = Resources::Load<GameObject>("Vehicles/" + name);
    if (source == nullptr) {
        ADD_FAILURE() << "no vehicle template Vehicles/" << name;
        return nullptr;
    }
    return Instantiate(source, at, Quaternion::Euler(0.0f, yaw, 0.0f));
}

// Every level's template replaced by a stand-in (an empty level unless `build` makes one), for
// tests of the in-level display without a level around it; the real templates are back once
// it goes.
class StandInLevels {
public:
    explicit StandInLevels(std::function<platform::GameObject*()> build = [] { return platform::GameObject::Create("StandInLevel"); }) {
        for (int level = 1; level <= 24; ++level) platform::Resources::RegisterTemplate("Level/Level" + std::to_string(level), build);
    }
    ~StandInLevels() {
        for (int level = 1; level <= 24; ++level) platform::Resources::Unregister("Level/Level" + std::to_string(level));
    }
    StandInLevels(const StandInLevels&) = delete;
    StandInLevels& operator=(const StandInLevels&) = delete;
};

// Frames of exactly one physics step.
inline void PhysicsSeconds(platform::testing::TestWorld& t, float s) { t.StepFrames(static_cast<int>(s / 0.02f + 0.5f), 0.02f); }

class GameTest : public ::testing::Test {
protected:
    GameTest() : t(RegisterGameTypes) { UseGameAssets(); }

    void Steps(int n) { t.StepFrames(n, 0.02f); }
    void Seconds(float s) { PhysicsSeconds(t, s); }

    platform::testing::TestWorld t;
};

}  // namespace game_testing
