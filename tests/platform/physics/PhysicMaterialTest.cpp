/*
 * Checks how two material values and their combine modes yield one number, how a collider comes to
 * own its material, and how friction and bounce show in motion. The combine cases call a static
 * function without a world; the others build crates through the fixture and, where motion matters,
 * advance it in 0.02 s steps.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/physics/PhysicMaterial.h"

using namespace platform;
using platform::testing::PhysicsTest;

namespace {

using Combine = PhysicMaterialCombine;

struct CombineCase {
    Combine a, b;
    float expected;  // of 0.2 combined with 0.8
};

class MaterialCombine : public ::testing::TestWithParam<CombineCase> {};

// Each value travels with its own mode, so swapping the two sides must leave the result unchanged.
TEST_P(MaterialCombine, HigherRankedModeWins) {
    EXPECT_NEAR(PhysicMaterial::Combine(0.2f, GetParam().a, 0.8f, GetParam().b), GetParam().expected, 1e-6f);
    EXPECT_NEAR(PhysicMaterial::Combine(0.8f, GetParam().b, 0.2f, GetParam().a), GetParam().expected, 1e-6f);
}

// The pairs fix the ranking, lowest first, as Average, Minimum, Multiply, Maximum: Minimum against
// Multiply gives 0.2 * 0.8 = 0.16, so Multiply won.
INSTANTIATE_TEST_SUITE_P(Modes, MaterialCombine,
                         ::testing::Values(CombineCase{Combine::Average, Combine::Average, 0.5f},
                                           CombineCase{Combine::Average, Combine::Minimum, 0.2f},
                                           CombineCase{Combine::Minimum, Combine::Multiply, 0.16f},
                                           CombineCase{Combine::Multiply, Combine::Maximum, 0.8f},
                                           CombineCase{Combine::Average, Combine::Maximum, 0.8f}));

using PhysicMaterialTest = PhysicsTest;

TEST_F(PhysicMaterialTest, InstanceIsPrivateToItsCollider) {
    PhysicMaterial shared("Crate");
    shared.dynamicFriction = 0.5f;
    Rigidbody* a = Crate("A", Vector3(-2.0f, 0.5f, 0.0f));
    Rigidbody* b = Crate("B", Vector3(2.0f, 0.5f, 0.0f));
    Collider* ca = a->GetComponent<Collider>();
    Collider* cb = b->GetComponent<Collider>();
    ca->sharedMaterial(&shared);
    cb->sharedMaterial(&shared);

    // The first material() call gives this collider its own copy, which sharedMaterial() then
    // returns too; the other collider keeps the shared one until its own call.
    PhysicMaterial* own = ca->material();
    ASSERT_NE(own, &shared);
    EXPECT_EQ(own->dynamicFriction, 0.5f) << "the instance starts as a copy";
    EXPECT_EQ(ca->material(), own) << "made once";
    EXPECT_EQ(ca->sharedMaterial(), own);
    own->dynamicFriction = 0.0f;
    EXPECT_EQ(shared.dynamicFriction, 0.5f);
    EXPECT_EQ(cb->sharedMaterial(), &shared);
    EXPECT_NE(cb->material(), own);
    EXPECT_EQ(cb->material()->dynamicFriction, 0.5f);
}

TEST_F(PhysicMaterialTest, FrictionDecidesWhetherACrateSlides) {
    Ground();
    Rigidbody* slick = Crate("Slick", Vector3(-2.0f, 0.5f, 0.0f));
    Rigidbody* rough = Crate("Rough", Vector3(2.0f, 0.5f, 0.0f));
    Seconds(0.5f);
    PhysicMaterial* ice = slick->GetComponent<Collider>()->material();
    ice->dynamicFriction = ice->staticFriction = 0.0f;
    // Minimum outranks Average and keeps the result at zero, where averaging would leave half of
    // the ground's friction.
    ice->frictionCombine = Combine::Minimum;
    slick->velocity(Vector3(0.0f, 0.0f, 4.0f));
    rough->velocity(Vector3(0.0f, 0.0f, 4.0f));
    Seconds(2.0f);
    EXPECT_NEAR(slick->velocity().z, 4.0f, 0.05f);
    EXPECT_NEAR(rough->velocity().z, 0.0f, 0.05f);
    // Stopping from 4 m/s within 2 m takes an average deceleration above 4 * 4 / (2 * 2) = 4 m/s².
    EXPECT_LT(rough->transform()->position().z, 2.0f);

    // Friction given back at run time takes hold on the very next steps.
    ice->dynamicFriction = ice->staticFriction = 0.6f;
    ice->frictionCombine = Combine::Average;
    Seconds(1.5f);
    EXPECT_NEAR(slick->velocity().z, 0.0f, 0.05f);
}

TEST_F(PhysicMaterialTest, BouncinessMakesABallBounce) {
    Ground();
    Rigidbody* ball = Crate("Ball", Vector3(0.0f, 3.0f, 0.0f));
    PhysicMaterial* rubber = ball->GetComponent<Collider>()->material();
    rubber->bounciness = 0.9f;
    rubber->bounceCombine = Combine::Maximum;
    float lowest = 10.0f, rebound = 0.0f;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        const float y = ball->transform()->position().y;
        if (y < lowest) lowest = y;
        // Heights count only once the ball has come near the ground, or the drop from 3 would pass
        // as the rebound. The centre rests at 0.5, hence the 0.6 threshold.
        if (lowest < 0.6f) rebound = std::max(rebound, y);
    }
    EXPECT_GT(rebound, 1.5f);
}

}  // namespace
