/*
 * Puts rigid bodies through small scripted scenes in a running physics world and compares poses,
 * velocities and collider ownership with values worked out by hand. A test builds its objects with
 * the PhysicsTest helpers, moves time on with Steps or Seconds, then reads the state back through
 * the transform, the body or a raycast. The expected numbers assume a step of 0.02 s, so changing
 * the step shifts them. The parameterised suites run one test body over a table of cases. The
 * shape lifetime suite also shares static members between the test and the shapes it watches, and
 * has to reset them for each run.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include <functional>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsInternal.h"
#include "platform/physics/SphereCollider.h"

using namespace platform;
using platform::testing::PhysicsTest;

namespace {

using RigidbodyTest = PhysicsTest;

// After 50 steps the semi-implicit sum has dropped 9.81 * 0.0004 * 1275 = 5.00 m where the exact
// fall is 4.905 m, so the 0.15 m tolerance covers an integrator error of about 0.1 m. The 19.5 m
// down to the ground takes about 2 s, which leaves roughly 3 s of the five for the crate to settle
// with its centre at half its height.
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

// The y check is far tighter than the x check: x gathers rounding over 100 steps of 0.02 m, while
// y should not be touched at all once gravity is off.
TEST_F(RigidbodyTest, WithoutGravityItKeepsItsVelocity) {
    Rigidbody* crate = Crate("Crate", Vector3::zero());
    crate->useGravity(false);
    crate->velocity(Vector3(1.0f, 0.0f, 0.0f));
    Seconds(2.0f);
    EXPECT_NEAR(crate->transform()->position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(crate->transform()->position().y, 0.0f, 1e-6f);
}

// Takes one body through dynamic, kinematic and dynamic again. The switch has to drop the speed
// gained in the first half second at once, before another step runs, and the pose must then stay
// exactly equal, not merely near.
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
    // Gives the ball time to settle on the ground before the crate is brought down to its level.
    Seconds(0.5f);
    crate->transform()->position(Vector3(0.0f, 0.5f, 0.0f));
    for (int i = 0; i < 50; ++i) {
        // The target is taken from the current pose, so the crate gains 0.05 m a step and ends at
        // x = 2.5 with its leading face at 3.0. The ball, a unit box in spite of its name, can
        // then have its centre no nearer than 3.5, which is the bound checked below.
        crate->MovePosition(crate->transform()->position() + Vector3(0.05f, 0.0f, 0.0f));
        Steps(1);
    }
    EXPECT_GT(ball->transform()->position().x, 3.0f + 0.5f);

    // x = -5 keeps the crate clear of the ball and y = 10 gives it room to fall. Half a second of
    // free fall is about 1.2 m, so a drop of 0.5 m is enough to show that gravity acts again.
    crate->transform()->position(Vector3(-5.0f, 10.0f, 0.0f));
    crate->isKinematic(false);
    Seconds(0.5f);
    EXPECT_LT(crate->transform()->position().y, 10.0f - 0.5f) << "falls again";
}

// Five steps at 2 m/s bring z to 0.2, and the write then puts it back to 0. One more step must
// give z = 2 * 0.02 = 0.04: a result of 0.24 would mean the write was lost, and 0 would mean the
// velocity was.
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
    // Decides whether the push is divided by the mass, multiplied by the step, both or neither.
    ForceMode mode;
    float velocity;  // along the push after one step
};

// TEST_P needs a fixture that also carries the parameter type, so each table of cases in these
// tests gets a small class of its own.
class RigidbodyForces : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

// Pushes along the body's own forward axis, so the turn to world space is tested together with the
// scaling. A push wrongly taken as a world vector would show up in z, which must stay 0. The
// second step adds no new push, so a force left in the accumulator would raise the speed again.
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

// With 10 units, 2 kg and 0.02 s the expected speeds are 0.1 for Force, 0.2 for Acceleration, 5
// for Impulse and 10 for VelocityChange. They all differ, so two modes that were mixed up could
// not both pass.
INSTANTIATE_TEST_SUITE_P(Modes, RigidbodyForces,
                         ::testing::Values(ForceCase{ForceMode::Force, 10.0f / 2.0f * 0.02f},
                                           ForceCase{ForceMode::Acceleration, 10.0f * 0.02f},
                                           ForceCase{ForceMode::Impulse, 10.0f / 2.0f},
                                           ForceCase{ForceMode::VelocityChange, 10.0f}));

TEST_F(RigidbodyTest, TorqueAndForceAtAPointSpinTheBody) {
    Rigidbody* crate = Crate("Crate", Vector3::zero());
    crate->useGravity(false);
    // The spin is compared to within 0.001 after a step, so damping must not take its share first.
    crate->angularDrag(0.0f);
    crate->AddForceAtPosition(Vector3(0.0f, 0.0f, 1.0f), Vector3(1.0f, 0.0f, 0.0f), ForceMode::Impulse);
    Steps(1);
    // r x F = (1,0,0) x (0,0,1) = (0,-1,0); a unit cube of 1 kg has inertia 1/6 about each axis.
    EXPECT_NEAR(crate->angularVelocity().y, -6.0f, 1e-3f);
    // An off-centre impulse gives the body the same linear speed as a central one: 1 unit on 1 kg
    // is 1 m/s, whatever spin comes with it.
    EXPECT_NEAR(crate->velocity().z, 1.0f, 1e-4f);
}

// A drag of 1 removes 2% of the speed in a step of 0.02 s, and 10 * 0.98^50 is about 3.64. The
// continuous decay 10 / e is about 3.68, so the bounds of 3 and 4 accept either way of applying
// drag.
TEST_F(RigidbodyTest, DragSlowsItDown) {
    Rigidbody* crate = Crate("Crate", Vector3::zero());
    crate->useGravity(false);
    crate->drag(1.0f);
    crate->velocity(Vector3(10.0f, 0.0f, 0.0f));
    Seconds(1.0f);
    EXPECT_LT(crate->velocity().x, 4.0f);
    EXPECT_GT(crate->velocity().x, 3.0f);
}

// Until it is set by hand, the centre of mass is the mean of the collider centres weighted by
// volume: (1 * 0 + 3 * 3) / 4 = 2.25. The body sits unrotated at the origin, which is why the
// local and the world value can be compared with the same number.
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

    // A value set by hand replaces the derived one. The body's internal reference point moves with
    // it, so the object's own position has to be corrected for the shift, or the object would
    // appear to jump by 1 m.
    rb->centerOfMass(Vector3(0.0f, -1.0f, 0.0f));
    Steps(1);
    EXPECT_NEAR(rb->worldCenterOfMass().y, -1.0f, 1e-4f);
    EXPECT_NEAR(go->transform()->position().y, 0.0f, 1e-5f) << "the body does not jump";

    // Drops the value set by hand, so the next read must give the 2.25 derived from the colliders
    // again.
    rb->ResetCenterOfMass();
    Steps(1);
    EXPECT_NEAR(rb->centerOfMass().x, 9.0f / 4.0f, 1e-4f);
}

// The colliders of child objects must become part of the parent's body. If the cart's own 0.2 m
// box were the only one to count, it would come to rest at y = 0.1 instead of 2.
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

// Follows one collider from standing alone, through riding on a body, to standing alone again. No
// ground is needed, since the truck has no gravity and the load has no body of its own.
TEST_F(RigidbodyTest, ColliderHookedOntoABodyRidesWithItAndStaysBehindWhenUnhooked) {
    Rigidbody* truck = Crate("Truck", Vector3::zero());
    truck->useGravity(false);
    GameObject* load = Box("Load", Vector3(0.0f, 2.0f, 0.0f), Vector3::one());
    Steps(1);
    EXPECT_EQ(load->GetComponent<Collider>()->attachedRigidbody(), nullptr);

    // The second argument keeps the world pose, so the load stays 2 m above the truck when it is
    // hooked on and stays in place when it is unhooked later.
    load->transform()->SetParent(truck->transform(), true);
    truck->velocity(Vector3(1.0f, 0.0f, 0.0f));
    Seconds(1.0f);
    EXPECT_EQ(load->GetComponent<Collider>()->attachedRigidbody(), truck);
    EXPECT_NEAR(load->transform()->position().x, 1.0f, 0.01f);
    RaycastHit hit;
    // The load's top is at y = 2.5 and the truck's at 0.5, so a ray from above meets the load
    // first. The hit must name the load as the object struck but the truck as the body that owns
    // it, and it must find the load at the new x.
    ASSERT_TRUE(Physics::Raycast(Vector3(1.0f, 10.0f, 0.0f), Vector3::down(), hit));
    EXPECT_EQ(hit.collider()->gameObject(), load);
    EXPECT_EQ(hit.rigidbody(), truck);

    load->transform()->SetParent(nullptr, true);
    Seconds(1.0f);
    EXPECT_EQ(load->GetComponent<Collider>()->attachedRigidbody(), nullptr);
    EXPECT_NEAR(load->transform()->position().x, 1.0f, 0.01f) << "left where it was unhooked";
    EXPECT_NEAR(truck->transform()->position().x, 2.0f, 0.02f);
}

// Speed builds up at 100 m/s each second, because a constant force on 1 kg is applied anew in
// every step. After the component is disabled the speed must hold, which shows that no force is
// left over and that no drag is at work.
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
    // The push has to wake the body before the next step. A VelocityChange of 5 less one step of
    // gravity leaves about 4.8 m/s, which lifts the crate by about 0.096 m to roughly 0.596, above
    // the 0.55 checked.
    crate->AddForce(Vector3(0.0f, 5.0f, 0.0f), ForceMode::VelocityChange);
    Steps(1);
    EXPECT_FALSE(crate->IsSleeping());
    EXPECT_GT(crate->transform()->position().y, 0.55f);
}

// Each kind of shape, dropped on the ground, rests with its lowest point on it.
struct ShapeCase {
    const char* name;
    // Adds the collider, and a scale if the case needs one, before the object gets its rigid body.
    std::function<void(GameObject*)> make;
    // Height of the object's transform, which is not the height of the shape's centre when the
    // collider is offset.
    float restingHeight;
};

class RigidbodyShapes : public PhysicsTest, public ::testing::WithParamInterface<ShapeCase> {};

// The tolerance of 0.03 m leaves room for the small gap or overlap that contact solving may leave.
// The near-zero speed makes sure the shape has come to rest and is not just passing that height.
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

// The resting height is the distance from the transform down to the lowest point. A unit box
// scaled by 2 reaches down 1.0. A box offset upwards by 1 has its underside at +0.5, so its
// transform ends at -0.5, below the ground. The names become part of the test names, so they must
// be unique and alphanumeric.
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
                      // Axis 0 lays the capsule along x, so it rests on its side and its height
                      // depends on the radius alone, not on its length.
                      c->direction(0);
                      c->radius(0.25f);
                  }, 0.25f},
        ShapeCase{"ConvexMesh", [](GameObject* g) {
                      auto* m = g->AddComponent<MeshCollider>();
                      // The index list passed below is empty, so the hull has to come from the
                      // eight corner points and not from triangles.
                      m->convex(true);
                      m->SetMesh({{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, 0.5f}, {-0.5f, -0.5f, 0.5f},
                                  {-0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f}}, {});
                  }, 0.51f}),
    [](const auto& info) { return std::string(info.param.name); });

// A ball sliding without friction would also travel down the slope but would gain no spin, so the
// distance and the spin are checked separately.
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

// The truck is left to fall asleep first, so the change of shape cannot rely on the truck's own
// motion to be noticed. The load also spends a step as a separate collider before it is parented.
TEST_F(RigidbodyTest, ColliderParentedUnderABodyAtRestBelongsToIt) {
    Ground();
    Rigidbody* truck = Crate("Truck", Vector3(0.0f, 0.5f, 0.0f), 1.0f, 10.0f);
    Seconds(2.0f);  // parked and asleep
    GameObject* load = Box("Load", Vector3(0.0f, 1.5f, 0.0f), Vector3::one());
    Steps(1);
    load->transform()->SetParent(truck->transform(), true);
    EXPECT_EQ(load->GetComponent<Collider>()->attachedRigidbody(), truck) << "at once, not only once the truck moves";
    Steps(1);
    // Two unit cubes with centres at 0.5 and 1.5 count equally by volume, so the combined centre
    // is at 1.0. Without the load it would stay at 0.5.
    EXPECT_NEAR(truck->worldCenterOfMass().y, 1.0f, 0.01f) << "the load is part of the truck's shape";
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f, 10.0f, 0.0f), Vector3::down(), hit));
    EXPECT_EQ(hit.collider()->gameObject(), load);
    EXPECT_EQ(hit.rigidbody(), truck);
}

// A load with a rigid body of its own, parented onto a bed that moves, in either creation
// order: it travels with the bed and stays where it was put on it.
enum class BedMove { Pushed, Swept, Placed };

struct CarryCase {
    const char* name;
    bool loadFirst;  // the load's body is enabled before the bed's
    BedMove move;    // a dynamic bed pushed by a force; a kinematic bed moved by MovePosition, or by its transform
};

class RigidbodyCarrying : public PhysicsTest, public ::testing::WithParamInterface<CarryCase> {};

// The load has its own body and is held to the bed by parenting and contact. The test fails if the
// load is left behind, but also if it is moved twice, once by the bed's transform and once by the
// physics, since either would change its place on the bed.
TEST_P(RigidbodyCarrying, LoadOnAMovingBedStaysWhereItWasPut) {
    const CarryCase& c = GetParam();
    Ground();
    GameObject* bed = Box("Bed", Vector3(0.0f, 0.5f, 0.0f), Vector3(3.0f, 1.0f, 6.0f));
    GameObject* load = Box("Load", Vector3(0.5f, 1.5f, 1.0f), Vector3::one());
    Rigidbody* loadBody = nullptr;
    // The two bodies are added in either order, so the result must not depend on which one the
    // world handles first in a step.
    if (c.loadFirst) loadBody = load->AddComponent<Rigidbody>();
    auto* bedBody = bed->AddComponent<Rigidbody>();
    bedBody->mass(1000.0f);
    bedBody->isKinematic(c.move != BedMove::Pushed);
    if (!c.loadFirst) loadBody = load->AddComponent<Rigidbody>();
    loadBody->mass(10.0f);
    load->transform()->SetParent(bed->transform(), true);
    // Lets both boxes settle before the reference positions are taken, so that the first small
    // movements are not counted as slip.
    Seconds(1.0f);
    const Vector3 onBed = bed->transform()->InverseTransformPoint(load->transform()->position());
    const float bedStart = bed->transform()->position().z;
    const float loadStart = load->transform()->position().z;

    for (int i = 0; i < 250; ++i) {
        const Vector3 next = bed->transform()->position() + Vector3(0.0f, 0.0f, 0.02f);  // 1 m/s
        // The force is used up by the step and has to be given again each time. The bed and load
        // weigh about 9900 N together, so 8000 N moves them while the friction coefficient with
        // the ground is below about 0.8.
        if (c.move == BedMove::Pushed) bedBody->AddForce(Vector3(0.0f, 0.0f, 8000.0f));
        if (c.move == BedMove::Swept) bedBody->MovePosition(next);
        if (c.move == BedMove::Placed) bed->transform()->position(next);
        Steps(1);
    }
    const float bedMoved = bed->transform()->position().z - bedStart;
    // 250 steps of 0.02 m make 5 m for the two kinematic beds. The pushed bed follows no set path
    // and just has to get at least as far as the bound.
    EXPECT_GT(bedMoved, 4.9f);
    EXPECT_NEAR(load->transform()->position().z - loadStart, bedMoved, 0.15f);
    const Vector3 now = bed->transform()->InverseTransformPoint(load->transform()->position());
    // Measured in the bed's own space and in three dimensions, so sideways drift or sinking counts
    // as well as lagging behind.
    EXPECT_LT(Vector3::Distance(now, onBed), 0.15f) << "slid on the bed by that much";
}

// Two creation orders times three ways of moving the bed give the six cases.
INSTANTIATE_TEST_SUITE_P(
    Orders, RigidbodyCarrying,
    ::testing::Values(CarryCase{"PushedBedFirst", false, BedMove::Pushed}, CarryCase{"PushedLoadFirst", true, BedMove::Pushed},
                      CarryCase{"SweptBedFirst", false, BedMove::Swept}, CarryCase{"SweptLoadFirst", true, BedMove::Swept},
                      CarryCase{"PlacedBedFirst", false, BedMove::Placed}, CarryCase{"PlacedLoadFirst", true, BedMove::Placed}),
    [](const auto& info) { return std::string(info.param.name); });

// The arm reaches from z = 1 to 2 and the ball, a 0.6 m box, starts at 3.7, so the cart has to
// travel 1.7 m before they touch. By then the ball has dropped to stand between y = 0 and 0.6,
// which still overlaps the arm's 0.3 to 0.7.
TEST_F(RigidbodyTest, KinematicBodyBelowAMovingBodyMovesWithIt) {
    // A kinematic sensor box on a dynamic cart: it sweeps along and pushes what it meets.
    Ground();
    Rigidbody* cart = Crate("Cart", Vector3(0.0f, 0.5f, 0.0f), 1.0f, 50.0f);
    GameObject* arm = Box("Arm", Vector3(0.0f, 0.5f, 1.5f), Vector3(0.6f, 0.4f, 1.0f));
    arm->transform()->SetParent(cart->transform(), true);
    arm->AddComponent<Rigidbody>()->isKinematic(true);
    Rigidbody* ball = Crate("Ball", Vector3(0.0f, 0.5f, 4.0f), 0.6f, 0.5f);
    Seconds(0.5f);
    for (int i = 0; i < 100; ++i) {
        cart->AddForce(Vector3(0.0f, 0.0f, 600.0f));
        Steps(1);
    }
    EXPECT_GT(cart->transform()->position().z, 2.0f);
    EXPECT_GT(ball->transform()->position().z, 4.5f) << "pushed by the arm";
    // The arm is moved through its parent and not by calls of its own, so its body is brought up
    // to date before the two positions are compared.
    Physics::SyncTransforms();
    EXPECT_LT(Vector3::Distance(arm->GetComponent<Rigidbody>()->position(), arm->transform()->position()), 1e-3f);
}

// A kinematic body whose floor is a non-convex mesh: what lands on it rests on the triangles,
// whatever else the body is made of.
class RigidbodyKinematicMesh : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

// Runs with the mesh as the body's sole collider and with a second one beside it, since a body
// made of several shapes may be put together differently from one with a single shape.
TEST_P(RigidbodyKinematicMesh, CrateRestsOnTheMesh) {
    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->position(Vector3(0.0f, 0.0f, 0.5f));
    auto* mesh = floor->AddComponent<MeshCollider>();
    // The unused low vertex puts the centre of the mesh's bounds below its surface.
    mesh->SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}, {0, -1, 0}}, {0, 2, 1, 0, 3, 2});
    // The post stands 20 m away, out of the crate's reach, so it changes how the body is made up
    // but not what the crate touches. It is parented before the body is added.
    if (GetParam()) Box("Post", Vector3(20.0f, 0.0f, 0.0f), Vector3::one())->transform()->SetParent(floor->transform(), true);
    auto* body = floor->AddComponent<Rigidbody>();
    body->isKinematic(true);
    Rigidbody* crate = Crate("Crate", Vector3(1.0f, 1.0f, 1.0f));
    Seconds(3.0f);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);

    // The floor moves 100 * 0.01 = 1 m, so friction must take the crate from x = 1 to 2. The
    // floor's edge is then at x = 6, well beyond the crate.
    for (int i = 0; i < 100; ++i) {
        body->MovePosition(floor->transform()->position() + Vector3(0.01f, 0.0f, 0.0f));
        Steps(1);
    }
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(crate->transform()->position().x, 2.0f, 0.1f) << "carried by the moving floor";
}

INSTANTIATE_TEST_SUITE_P(Bodies, RigidbodyKinematicMesh, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "WithASecondCollider" : "MeshAlone"); });

// A box collider whose shapes note whether Bullet's world still held them when they were freed.
struct WatchedShape : btBoxShape {
    using btBoxShape::btBoxShape;
    // Runs when Bullet's shape is deleted and looks for a collision object that still points at
    // it. The comparison is by pointer with the object's top-level shape, so a shape held inside a
    // compound would not be matched.
    ~WatchedShape() override {
        if (s_world == nullptr) return;
        const btCollisionObjectArray& objects = s_world->getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i)
            if (objects[i]->getCollisionShape() == this) s_freedInUse = true;
    }
    // Not owned. While it is null the destructor skips its check, so shapes may be freed outside
    // the watched stretch of a test.
    inline static const btCollisionWorld* s_world = nullptr;
    inline static bool s_freedInUse = false;
};

class WatchedBox : public BoxCollider {
    PLATFORM_OBJECT(WatchedBox, BoxCollider)
protected:
    // Lets the base class build its box and swaps in a watched one of the same size. An empty
    // result is passed on unchanged.
    ShapeBuild BuildShape(const Vector3& scale, bool needConvex) const override {
        ShapeBuild b = BoxCollider::BuildShape(scale, needConvex);
        if (b) {
            const auto* box = static_cast<const btBoxShape*>(b.shape.get());
            // Bullet's box constructor takes half extents that include the margin and subtracts it
            // itself. Passing the extents without the margin would make the copy smaller than the
            // original.
            auto watched = std::make_unique<WatchedShape>(box->getHalfExtentsWithMargin());
            watched->setMargin(box->getMargin());
            // The box pointer refers to the shape replaced here, so its extents and margin have to
            // be read before this assignment.
            b.shape = std::move(watched);
        }
        return b;
    }
};

struct FreeCase {
    const char* name;
    bool trigger;
    bool toZero;  // scaled to nothing, else resized
};

class RigidbodyShapeLifetime : public PhysicsTest, public ::testing::WithParamInterface<FreeCase> {};

// Forces the collider to change its shape while a body touches or overlaps it, then disables it,
// and checks that no shape freed on the way was still in use by a collision object.
TEST_P(RigidbodyShapeLifetime, ShapeLeavesTheWorldBeforeItIsFreed) {
    // The pointer is taken afresh for the current world and the flag is cleared, because both are
    // static and outlive a single case.
    WatchedShape::s_world = &PhysicsWorld::Current().dynamicsWorld();
    WatchedShape::s_freedInUse = false;
    GameObject* slab = GameObject::Create("Slab");
    slab->transform()->position(Vector3(0.0f, -0.5f, 0.0f));
    auto* box = slab->AddComponent<WatchedBox>();
    box->size(Vector3(10.0f, 1.0f, 10.0f));
    box->isTrigger(GetParam().trigger);
    Rigidbody* crate = Crate("Crate", Vector3(0.0f, 0.6f, 0.0f));
    crate->isKinematic(GetParam().trigger);  // a trigger needs a body to overlap
    // At y = 0 the crate reaches down to -0.5, into the trigger slab that spans -1 to 0. In the
    // solid cases it drops onto the slab's top at 0 instead.
    crate->transform()->position(Vector3(0.0f, GetParam().trigger ? 0.0f : 0.6f, 0.0f));
    Steps(5);
    if (GetParam().toZero)
        slab->transform()->localScale(Vector3(1.0f, 0.0f, 1.0f));
    else
        box->size(Vector3(12.0f, 1.0f, 12.0f));
    Steps(2);
    box->enabled(false);
    Steps(1);
    EXPECT_FALSE(WatchedShape::s_freedInUse);
    // Cleared before the fixture is torn down, so that shapes freed after this point do not search
    // a world that may already be gone.
    WatchedShape::s_world = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Kinds, RigidbodyShapeLifetime,
                         ::testing::Values(FreeCase{"StaticResized", false, false}, FreeCase{"StaticScaledToZero", false, true},
                                           FreeCase{"TriggerResized", true, false}, FreeCase{"TriggerScaledToZero", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
