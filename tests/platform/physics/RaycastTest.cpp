#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"

using namespace platform;
using platform::testing::PhysicsTest;

namespace {

// Along +Z from the origin: a trigger at z = 3, a box on layer 8 at z = 5, a box on layer 0 at
// z = 10 (all 1 m cubes).
class RaycastTest : public PhysicsTest {
protected:
    RaycastTest() {
        trigger = Box("Trigger", Vector3(0.0f, 0.0f, 3.0f), Vector3::one());
        trigger->GetComponent<Collider>()->isTrigger(true);
        near = Box("Near", Vector3(0.0f, 0.0f, 5.0f), Vector3::one());
        near->layer(8);
        far = Box("Far", Vector3(0.0f, 0.0f, 10.0f), Vector3::one());
    }
    GameObject* trigger;
    GameObject* near;
    GameObject* far;
};

struct CastCase {
    const char* name;
    float maxDistance;
    int layerMask;
    QueryTriggerInteraction triggers;
    const char* hit;  // nullptr: no hit
    float distance;
};

class RaycastCases : public RaycastTest, public ::testing::WithParamInterface<CastCase> {};

TEST_P(RaycastCases, NearestHitWithinReachOnTheMaskedLayers) {
    const CastCase& c = GetParam();
    RaycastHit hit;
    const bool any = Physics::Raycast(Ray(Vector3::zero(), Vector3::forward()), hit, c.maxDistance, c.layerMask, c.triggers);
    if (c.hit == nullptr) {
        EXPECT_FALSE(any);
        return;
    }
    ASSERT_TRUE(any);
    EXPECT_EQ(hit.collider()->gameObject()->name(), c.hit);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hit.transform(), hit.collider()->transform()) << "static colliders: the collider's own transform";
}

constexpr int kNotLayer8 = ~(1 << 8);
INSTANTIATE_TEST_SUITE_P(
    Casts, RaycastCases,
    ::testing::Values(CastCase{"TriggersHitByDefault", Physics::kInfinity, Physics::AllLayers, QueryTriggerInteraction::UseGlobal, "Trigger", 2.5f},
                      CastCase{"TriggersIgnored", Physics::kInfinity, Physics::AllLayers, QueryTriggerInteraction::Ignore, "Near", 4.5f},
                      CastCase{"LayerMasked", Physics::kInfinity, kNotLayer8, QueryTriggerInteraction::Ignore, "Far", 9.5f},
                      CastCase{"OutOfReach", 4.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore, nullptr, 0.0f},
                      CastCase{"JustInReach", 4.6f, Physics::AllLayers, QueryTriggerInteraction::Ignore, "Near", 4.5f},
                      CastCase{"NothingOnTheLayers", Physics::kInfinity, 1 << 20, QueryTriggerInteraction::Collide, nullptr, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaycastTest, GlobalSwitchDecidesWhenTheQueryLeavesItToIt) {
    Physics::queriesHitTriggers(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider()->gameObject()->name(), "Near");
    EXPECT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, Physics::kInfinity, Physics::AllLayers,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider()->gameObject()->name(), "Trigger");
}

TEST_F(RaycastTest, AllHitsNearestFirst) {
    const auto hits = Physics::RaycastAll(Ray(Vector3::zero(), Vector3::forward()));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider()->gameObject()->name(), "Trigger");
    EXPECT_EQ(hits[1].collider()->gameObject()->name(), "Near");
    EXPECT_EQ(hits[2].collider()->gameObject()->name(), "Far");
    EXPECT_NEAR(hits[2].distance, 9.5f, 1e-3f);
    EXPECT_TRUE(Physics::RaycastAll(Ray(Vector3::zero(), Vector3::back())).empty());
}

TEST_F(RaycastTest, SeesMovesAndScalesMadeThisFrameAndSkipsZeroScale) {
    near->transform()->position(Vector3(0.0f, 0.0f, 7.0f));
    trigger->transform()->localScale(Vector3::zero());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider()->gameObject()->name(), "Near");
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
}

TEST_F(RaycastTest, ChildColliderOfABodyReportsItselfAndTheBody) {
    GameObject* truck = GameObject::Create("Truck");
    truck->transform()->position(Vector3(0.0f, 0.0f, 1.5f));
    auto* rb = truck->AddComponent<Rigidbody>();
    rb->isKinematic(true);
    GameObject* cab = GameObject::Create("Cab", truck->transform());
    cab->AddComponent<BoxCollider>()->size(Vector3(1.0f, 1.0f, 0.5f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider()->gameObject(), cab);
    EXPECT_EQ(hit.rigidbody(), rb);
    EXPECT_EQ(hit.transform(), truck->transform());
    EXPECT_NEAR(hit.distance, 1.25f, 1e-3f);
}

TEST_F(RaycastTest, ColliderRaycastSeesOnlyThatColliderEvenFarAway) {
    auto* box = far->GetComponent<Collider>();
    RaycastHit hit;
    // A camera ray of a very great length, as the steering wheel casts it.
    ASSERT_TRUE(box->Raycast(Ray(Vector3(0.0f, 0.0f, -100.0f), Vector3::forward()), hit, 1e8f));
    EXPECT_EQ(hit.collider(), box);
    EXPECT_NEAR(hit.point.z, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.distance, 109.5f, 1e-3f);
    EXPECT_FALSE(box->Raycast(Ray(Vector3(0.0f, 0.0f, -100.0f), Vector3::forward()), hit, 50.0f));
    EXPECT_FALSE(box->Raycast(Ray(Vector3(5.0f, 0.0f, -100.0f), Vector3::forward()), hit, 1e8f));
    box->enabled(false);
    EXPECT_FALSE(box->Raycast(Ray(Vector3(0.0f, 0.0f, -100.0f), Vector3::forward()), hit, 1e8f));
}

TEST_F(RaycastTest, StaticMeshColliderIsHitOnItsTriangles) {
    GameObject* floor = GameObject::Create("Mesh");
    floor->transform()->position(Vector3(0.0f, -2.0f, 0.0f));
    auto* mesh = floor->AddComponent<MeshCollider>();
    // Two triangles forming a 10 x 10 square, plus one with a bad index (dropped).
    mesh->SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2, 0, 1, 9});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(1.0f, 5.0f, 1.0f), Vector3::down(), hit));
    EXPECT_EQ(hit.collider(), mesh);
    EXPECT_NEAR(hit.point.y, -2.0f, 1e-4f);
    EXPECT_NEAR(std::fabs(hit.normal.y), 1.0f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast(Vector3(6.0f, 5.0f, 1.0f), Vector3::down()));
}

}  // namespace
