// A track's scrolling texture and the wheels inside it.

#include <string>

#include "game/GameFixture.h"
#include "game/vehicle/BeltControl.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/runtime/Time.h"

using namespace platform;
using game_testing::GameTest;

namespace {

class Track : public GameTest {
protected:
    // The material and its offset are set before the first step, so the belt starts from (0.25,
    // 0.5), the offset the last test expects back.
    Track() {
        material = Material::Create(Shader::Find("Diffuse"));
        material->mainTextureOffset = Vector2(0.25f, 0.5f);
        GameObject* go = GameObject::Create("Track");
        belt = go->AddComponent<BeltControl>();
        belt->beltMaterial = material;
        belt->beltOffsetUnitMoveDistance = Vector2(0.1f, 0.0f);
        t.Step();
    }
    Material* material = nullptr;
    BeltControl* belt = nullptr;
};

struct ScrollCase {
    const char* name;
    float lineSpeed;
    float seconds;
    float offsetX;  // where the texture ends up, in [0, 1)
};

class Scroll : public Track, public ::testing::WithParamInterface<ScrollCase> {};

// The offset moves by line speed x 0.1 x seconds from 0.25 and wraps into [0, 1). At 5 for 2 s it
// gains 1.0, and 1.25 wraps to 0.25; at -3 for 2 s it loses 0.6, and -0.35 wraps to 0.65. The unit
// distance has no y part, so y stays at 0.5.
TEST_P(Scroll, KeepsTheOffsetWithinOneTextureEitherWay) {
    const ScrollCase& c = GetParam();
    belt->AdjustRotationSpeed(c.lineSpeed);
    t.StepSeconds(c.seconds, 0.05f);
    const Vector2 o = material->mainTextureOffset;
    EXPECT_GE(o.x, 0.0f);
    EXPECT_LT(o.x, 1.0f);
    EXPECT_NEAR(o.x, c.offsetX, 1e-3f);
    EXPECT_FLOAT_EQ(o.y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, Scroll,
                         ::testing::Values(ScrollCase{"Forward", 2, 1, 0.45f}, ScrollCase{"ForwardPastTheEdge", 5, 2, 0.25f},
                                           ScrollCase{"Backward", -2, 1, 0.05f}, ScrollCase{"BackwardPastTheEdge", -3, 2, 0.65f}),
                         [](const ::testing::TestParamInfo<ScrollCase>& info) { return std::string(info.param.name); });

// Both groups share one line speed, so the wheel with half the radius turns twice as far in the
// same frame.
TEST_F(Track, WheelsTurnByTheirGroupsRadius) {
    GameObject* small = GameObject::Create("Small");
    GameObject* big = GameObject::Create("Big");
    belt->beltRotationMinRadiusItem = {small->transform()};
    belt->beltRotationMaxRadiusItem = {big->transform()};
    belt->beltRotationMinRadiusValue = 0.5f;
    belt->beltRotationMaxRadiusValue = 1.0f;
    // Picks the local x axis, which is why the turn is read from the x angle below.
    belt->rotationDirection = Vector3(1, 0, 0);
    belt->AdjustRotationSpeed(0.1f);
    t.Step(0.05f);
    // 0.1 m/s x 180 x 0.05 s = 0.9, over each radius.
    EXPECT_NEAR(belt->beltRotationMinRadiusRotationOffset, 1.8f, 1e-4f);
    EXPECT_NEAR(belt->beltRotationMaxRadiusRotationOffset, 0.9f, 1e-4f);
    EXPECT_NEAR(small->transform()->localEulerAngles().x, 1.8f, 1e-3f);
    EXPECT_NEAR(big->transform()->localEulerAngles().x, 0.9f, 1e-3f);
}

// Ending the rotation leaves the texture where it stopped, about 0.4 here (0.25 + 3 x 0.1 x 0.5).
// Only disabling the component writes the starting offset back to the material.
TEST_F(Track, StopsAndGivesTheMaterialItsOffsetBackWhenDisabled) {
    belt->AdjustRotationSpeed(3);
    t.StepSeconds(0.5f, 0.05f);
    belt->EndRotation();
    const Vector2 stopped = material->mainTextureOffset;
    t.StepSeconds(0.5f, 0.05f);
    EXPECT_EQ(material->mainTextureOffset, stopped);
    belt->enabled(false);
    EXPECT_EQ(material->mainTextureOffset, Vector2(0.25f, 0.5f));
}

}  // namespace
