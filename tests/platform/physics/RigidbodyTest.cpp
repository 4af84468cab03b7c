#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include <functional>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

using namespace platform;
using platform::testing::PhysicsTest;

namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, FallsUnderGravityAndComesToRestOnTheGround) {
    Ground();
    Rigidbody* crate = Crate("Crate", Vector3(0.0f, 20.0f, 0.0f));
    Seconds(1.0f);
    // Semi-implicit Euler at 50 Hz lands within a few centimetres of the exact fall.
    EXPECT_NEAR(crate->transform()->position().y, 20.0f - 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(crate->velocity().y, -9.81f, 0.01f);
    Seconds(4.0f);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(crate->velocity().magnitude(), 0.0f, 0.01f);
}

TEST_F(RigidbodyTest, WithoutGravityItKeepsItsVelocity) {
    Rigidbody* crate = Crate("Crate", Vector3::zero());
    crate->useGravity(false);
    crate->velocity(Vector3(1.0f, 0.0f, 0.0f));
    Seconds(2.0f);
    EXPECT_NEAR(crate->transform()->position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(crate->transform()->position().y, 0.0f, 1e-6f);
}

TEST_F(RigidbodyTest, KinematicSwitchAtRunTimeFreezesAndReleases) {
    Ground();
    Rigidbody* crate = Crate("Crate", Vector3(0.0f, 10.0f, 0.0f));
    Seconds(0.5f);
    crate->isKinematic(true);
    const Vector3 held = crate->transform()->position();
    EXPECT_EQ(crate->velocity(), Vector3::zero());
    Seconds(1.0f);
    EXPECT_EQ(crate->transform()->position(), held);

    // Moved by its transform, it pushes a dynamic body out of its way.
    Rigidbody* ball = Crate("Ball", Vector3(3.0f, 0.5f, 0.0f));
    Seconds(0.5f);
    crate->transform()->position(Vector3(0.0f, 0.5f, 0.0f));
    for (int i = 0; i < 50; ++i) {
        crate->MovePosition(crate->transform()->position() + Vector3(0.05f, 0.0f, 0.0f));
        Steps(1);
    }
    EXPECT_GT(ball->transform()->position().x, 3.0f + 0.5f);

    crate->transform()->position(Vector3(-5.0f, 10.0f, 0.0f));
    crate->isKinematic(false);
    Seconds(0.5f);
    EXPECT_LT(crate->transform()->position().y, 10.0f - 0.5f) << "falls again";
}

TEST_F(RigidbodyTest, WritingTheTransformMovesTheBodyAndKeepsItsVelocity) {
    Rigidbody* crate = Crate("Crate", Vector3::zero());
    crate->useGravity(false);
    crate->velocity(Vector3(0.0f, 0.0f, 2.0f));
    Steps(5);
    crate->transform()->position(Vector3(10.0f, 0.0f, 0.0f));
    Steps(1);
    EXPECT_NEAR(crate->transform()->position().x, 10.0f, 1e-5f);
    EXPECT_NEAR(crate->transform()->position().z, 0.04f, 1e-5f);
    EXPECT_NEAR(crate->velocity().z, 2.0f, 1e-5f);
}

// One step of a push of 10 units on a 2 kg body, gravity off.
struct ForceCase {
    ForceMode mode;
    float velocity;  // along the push after one step
};

class RigidbodyForces : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(RigidbodyForces, EachModeScalesByMassAndStepAsNamed) {
    Rigidbody* crate = Crate("Crate", Vector3::zero(), 1.0f, 2.0f);
    crate->useGravity(false);
    crate->transform()->rotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));  // its forward is world +X
    crate->AddRelativeForce(Vector3(0.0f, 0.0f, 10.0f), GetParam().mode);
    Steps(1);
    EXPECT_NEAR(crate->velocity().x, GetParam().velocity, 1e-4f);
    EXPECT_NEAR(crate->velocity().z, 0.0f, 1e-4f);
    Steps(1);
    EXPECT_NEAR(crate->velocity().x, GetParam().velocity, 1e-4f) << "used up by the step";
}

INSTANTIATE_TEST_SUITE_P(Modes, RigidbodyForces,
                         ::testing::Values(ForceCase{ForceMode::Force, 10.0f / 2.0f * 0.02f},
                                           ForceCase{ForceMode::Acceleration, 10.0f * 0.02f},
                                           ForceCase{ForceMode::Impulse, 10.0f / 2.0f},
                                           ForceCase{ForceMode::VelocityChange, 10.0f}));

TEST_F(RigidbodyTest, TorqueAndForceAtAPointSpinTheBody) {
    Rigidbody* crate = Crate("Crate", Vector3::zero());
    crate->useGravity(false);
    crate->angularDrag(0.0f);
    crate->AddForceAtPosition(Vector3(0.0f, 0.0f, 1.0f), Vector3(1.0f, 0.0f, 0.0f), ForceMode::Impulse);
    Steps(1);
    // r x F = (1,0,0) x (0,0,1) = (0,-1,0); a unit cube of 1 kg has inertia 1/6 about each axis.
    EXPECT_NEAR(crate->angularVelocity().y, -6.0f, 1e-3f);
    EXPECT_NEAR(crate->velocity().z, 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, DragSlowsItDown) {
    Rigidbody* crate = Crate("Crate", Vector3::zero());
    crate->useGravity(false);
    crate->drag(1.0f);
    crate->velocity(Vector3(10.0f, 0.0f, 0.0f));
    Seconds(1.0f);
    EXPECT_LT(crate->velocity().x, 4.0f);
    EXPECT_GT(crate->velocity().x, 3.0f);
}

TEST_F(RigidbodyTest, CentreOfMassFollowsTheCollidersUntilSet) {
    GameObject* go = GameObject::Create("Dumbbell");
    go->AddComponent<BoxCollider>();  // 1 m3 at the origin
    GameObject* end = GameObject::Create("End", go->transform());
    end->transform()->localPosition(Vector3(3.0f, 0.0f, 0.0f));
    end->AddComponent<BoxCollider>()->size(Vector3(1.0f, 1.0f, 3.0f));  // 3 m3 at x = 3
    auto* rb = go->AddComponent<Rigidbody>();
    rb->useGravity(false);
    Steps(1);
    EXPECT_NEAR(rb->centerOfMass().x, 9.0f / 4.0f, 1e-4f);
    EXPECT_NEAR(rb->worldCenterOfMass().x, 9.0f / 4.0f, 1e-4f);

    rb->centerOfMass(Vector3(0.0f, -1.0f, 0.0f));
    Steps(1);
    EXPECT_NEAR(rb->worldCenterOfMass().y, -1.0f, 1e-4f);
    EXPECT_NEAR(go->transform()->position().y, 0.0f, 1e-5f) << "the body does not jump";

    rb->ResetCenterOfMass();
    Steps(1);
    EXPECT_NEAR(rb->centerOfMass().x, 9.0f / 4.0f, 1e-4f);
}

TEST_F(RigidbodyTest, ChildCollidersMoveWithTheBody) {
    Ground();
    GameObject* cart = Box("Cart", Vector3(0.0f, 3.0f, 0.0f), Vector3(2.0f, 0.2f, 2.0f));
    GameObject* post = GameObject::Create("Post", cart->transform());
    post->transform()->localPosition(Vector3(0.0f, -1.0f, 0.0f));
    post->AddComponent<BoxCollider>()->size(Vector3(1.0f, 2.0f, 1.0f));
    cart->AddComponent<Rigidbody>();
    Seconds(3.0f);
    // It stands on the post: 2 m of post below the cart's centre, less the half of the post above.
    EXPECT_NEAR(cart->transform()->position().y, 2.0f, 0.05f);
}

TEST_F(RigidbodyTest, ColliderHookedOntoABodyRidesWithItAndStaysBehindWhenUnhooked) {
    Rigidbody* truck = Crate("Truck", Vector3::zero());
    truck->useGravity(false);
    GameObject* load = Box("Load", Vector3(0.0f, 2.0f, 0.0f), Vector3::one());
    Steps(1);
    EXPECT_EQ(load->GetComponent<Collider>()->attachedRigidbody(), nullptr);

    load->transform()->SetParent(truck->transform(), true);
    truck->velocity(Vector3(1.0f, 0.0f, 0.0f));
    Seconds(1.0f);
    EXPECT_EQ(load->GetComponent<Collider>()->attachedRigidbody(), truck);
    EXPECT_NEAR(load->transform()->position().x, 1.0f, 0.01f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(1.0f, 10.0f, 0.0f), Vector3::down(), hit));
    EXPECT_EQ(hit.collider()->gameObject(), load);
    EXPECT_EQ(hit.rigidbody(), truck);

    load->transform()->SetParent(nullptr, true);
    Seconds(1.0f);
    EXPECT_EQ(load->GetComponent<Collider>()->attachedRigidbody(), nullptr);
    EXPECT_NEAR(load->transform()->position().x, 1.0f, 0.01f) << "left where it was unhooked";
    EXPECT_NEAR(truck->transform()->position().x, 2.0f, 0.02f);
}

TEST_F(RigidbodyTest, ConstantForcePushesEveryStepWhileEnabled) {
    GameObject* go = Box("Piece", Vector3::zero(), Vector3::one());
    auto* cf = go->AddComponent<ConstantForce>();
    auto* rb = go->GetComponent<Rigidbody>();
    ASSERT_NE(rb, nullptr) << "adds the rigid body it needs";
    rb->useGravity(false);
    cf->force(Vector3(0.0f, -100.0f, 0.0f));
    Seconds(1.0f);
    EXPECT_NEAR(rb->velocity().y, -100.0f, 0.5f);
    cf->enabled(false);
    const float v = rb->velocity().y;
    Seconds(1.0f);
    EXPECT_NEAR(rb->velocity().y, v, 1e-3f);
}

TEST_F(RigidbodyTest, RestingBodyFallsAsleepAndWakesWhenPushed) {
    Ground();
    Rigidbody* crate = Crate("Crate", Vector3(0.0f, 0.6f, 0.0f));
    Seconds(4.0f);
    EXPECT_TRUE(crate->IsSleeping());
    crate->AddForce(Vector3(0.0f, 5.0f, 0.0f), ForceMode::VelocityChange);
    Steps(1);
    EXPECT_FALSE(crate->IsSleeping());
    EXPECT_GT(crate->transform()->position().y, 0.55f);
}

// Each kind of shape, dropped on the ground, rests with its lowest point on it.
struct ShapeCase {
    const char* name;
    std::function<void(GameObject*)> make;
    float restingHeight;
};

class RigidbodyShapes : public PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(RigidbodyShapes, RestOnTheGroundAtTheirSize) {
    Ground();
    GameObject* go = GameObject::Create(GetParam().name);
    go->transform()->position(Vector3(0.0f, 3.0f, 0.0f));
    GetParam().make(go);
    auto* rb = go->AddComponent<Rigidbody>();
    Seconds(4.0f);
    EXPECT_NEAR(rb->transform()->position().y, GetParam().restingHeight, 0.03f);
    EXPECT_NEAR(rb->velocity().magnitude(), 0.0f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RigidbodyShapes,
    ::testing::Values(
        ShapeCase{"Box", [](GameObject* g) { g->AddComponent<BoxCollider>()->size(Vector3(1.0f, 0.4f, 1.0f)); }, 0.2f},
        ShapeCase{"ScaledBox", [](GameObject* g) {
                      g->transform()->localScale(Vector3(2.0f, 2.0f, 2.0f));
                      g->AddComponent<BoxCollider>();
                  }, 1.0f},
        ShapeCase{"OffsetBox", [](GameObject* g) { g->AddComponent<BoxCollider>()->center(Vector3(0.0f, 1.0f, 0.0f)); }, -0.5f},
        ShapeCase{"Sphere", [](GameObject* g) { g->AddComponent<SphereCollider>()->radius(0.3f); }, 0.3f},
        ShapeCase{"LyingCapsule", [](GameObject* g) {
                      auto* c = g->AddComponent<CapsuleCollider>();
                      c->direction(0);
                      c->radius(0.25f);
                  }, 0.25f},
        ShapeCase{"ConvexMesh", [](GameObject* g) {
                      auto* m = g->AddComponent<MeshCollider>();
                      m->convex(true);
                      m->SetMesh({{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, 0.5f}, {-0.5f, -0.5f, 0.5f},
                                  {-0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f}}, {});
                  }, 0.51f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, SphereRollsDownASlope) {
    Box("Ramp", Vector3::zero(), Vector3(40.0f, 1.0f, 40.0f), Quaternion::Euler(0.0f, 0.0f, 10.0f));
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->position(Vector3(0.0f, 2.0f, 0.0f));
    ball->AddComponent<SphereCollider>();
    auto* rb = ball->AddComponent<Rigidbody>();
    Seconds(2.0f);
    // Euler z = 10 lifts +X, so the ball rolls toward -X.
    EXPECT_LT(rb->transform()->position().x, -1.0f);
    EXPECT_GT(std::fabs(rb->angularVelocity().z), 1.0f) << "it rolls rather than slides";
}

}  // namespace
