/*
 * Casts rays at small scenes of known geometry and checks which collider answers, at what distance
 * and with what normal. Most tests share three cubes in a row along +Z, so the expected distance
 * follows from a cube's centre minus half its depth. Several tests change the scene and query
 * again with no physics step between, which requires queries to see current transforms and
 * colliders. The last group uses very large grounds to check precision far from a shape's centre.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "PhysicsFixture.h"
#include "platform/base/Random.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

using namespace platform;
using platform::testing::PhysicsTest;

namespace {

// Along +Z from the origin: a trigger at z = 3, a box on layer 8 at z = 5, a box on layer 0 at
// z = 10 (all 1 m cubes).
class RaycastTest : public PhysicsTest {
protected:
    // With half a metre from centre to face, a ray from the origin meets the cubes at 2.5, 4.5 and
    // 9.5, the distances the tests below expect.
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

// The ray leaves the origin along unit +Z, so the hit point's z equals the distance, and the face
// it meets looks back along -Z.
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

// All bits set except bit 8, so the box on layer 8 drops out and the one on layer 0 stays.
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

// A call without a trigger argument follows the global switch, while an explicit Collide overrides
// it and finds the trigger again.
TEST_F(RaycastTest, GlobalSwitchDecidesWhenTheQueryLeavesItToIt) {
    Physics::queriesHitTriggers(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider()->gameObject()->name(), "Near");
    EXPECT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, Physics::kInfinity, Physics::AllLayers,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider()->gameObject()->name(), "Trigger");
}

// The trigger is included, as in a single cast with default arguments. The backward ray has
// nothing behind the origin and must give an empty list.
TEST_F(RaycastTest, AllHitsNearestFirst) {
    const auto hits = Physics::RaycastAll(Ray(Vector3::zero(), Vector3::forward()));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider()->gameObject()->name(), "Trigger");
    EXPECT_EQ(hits[1].collider()->gameObject()->name(), "Near");
    EXPECT_EQ(hits[2].collider()->gameObject()->name(), "Far");
    EXPECT_NEAR(hits[2].distance, 9.5f, 1e-3f);
    EXPECT_TRUE(Physics::RaycastAll(Ray(Vector3::zero(), Vector3::back())).empty());
}

// No step runs between the edits and the query. The near box moves from z = 5 to 7, putting its
// face at 6.5; the trigger at 2.5 would still win if its zero scale did not take it out.
TEST_F(RaycastTest, SeesMovesAndScalesMadeThisFrameAndSkipsZeroScale) {
    near->transform()->position(Vector3(0.0f, 0.0f, 7.0f));
    trigger->transform()->localScale(Vector3::zero());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider()->gameObject()->name(), "Near");
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
}

// The cab has no body of its own, so the hit names the cab as collider but the truck as rigidbody
// and transform. The cab sits at its parent's z = 1.5 and is 0.5 deep, so its face is at 1.25,
// ahead of the trigger.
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
    // Neighbouring floats lie 8 apart near 1e8, so a hit worked out from the ray's far end could
    // not meet the 1e-3 tolerance. From z = -100 to the face at 9.5 is 109.5.
    auto* box = far->GetComponent<Collider>();
    RaycastHit hit;
    // A camera ray of a very great length, as the steering wheel casts it.
    ASSERT_TRUE(box->Raycast(Ray(Vector3(0.0f, 0.0f, -100.0f), Vector3::forward()), hit, 1e8f));
    EXPECT_EQ(hit.collider(), box);
    EXPECT_NEAR(hit.point.z, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.distance, 109.5f, 1e-3f);
    // Three ways to miss: a reach of 50 ends at z = -50, a ray at x = 5 passes beside the
    // half-metre half-width, and a disabled collider gives no hit even on a ray that met it
    // before.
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
    // The vertices lie at local y = 0, so the surface takes its height from the object's position.
    // The normal's sign is left open, and the last ray at x = 6 falls outside the square's edge at
    // 5.
    EXPECT_NEAR(hit.point.y, -2.0f, 1e-4f);
    EXPECT_NEAR(std::fabs(hit.normal.y), 1.0f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast(Vector3(6.0f, 5.0f, 1.0f), Vector3::down()));
}

// Changes made after a query, before the next: the next one sees each of them.
struct ChangeCase {
    const char* name;
    // Receives the near box and the empty holder; a case uses whichever it needs, or neither.
    std::function<void(GameObject* target, GameObject* holder)> change;
    const char* hit;
    float distance;
};

class RaycastAfterChanges : public RaycastTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(RaycastAfterChanges, NextQuerySeesWhatChangedSinceTheLast) {
    // A box held at z = 12 by an empty parent, beyond the others along the ray.
    GameObject* holder = GameObject::Create("Holder");
    // Passing true keeps the world position while reparenting; with the holder at the origin, the
    // box's local z is 12 as well.
    Box("Held", Vector3(0.0f, 0.0f, 12.0f), Vector3::one())->transform()->SetParent(holder->transform(), true);
    const Ray ray(Vector3::zero(), Vector3::forward());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::kInfinity, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    ASSERT_EQ(hit.collider()->gameObject(), near);
    // Nothing has changed since the previous query, so anything kept from one query to the next
    // would be in use when the change arrives.
    ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::kInfinity, Physics::AllLayers, QueryTriggerInteraction::Ignore));

    GetParam().change(near, holder);
    ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::kInfinity, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider()->gameObject()->name(), GetParam().hit);
    EXPECT_NEAR(hit.distance, GetParam().distance, 1e-3f);
}

// Each distance follows from the new front face. Moving the holder to -10 brings the held box to z
// = 2, so its face is at 1.5; a depth of 3 gives 5 - 1.5 = 3.5, and a scale of 5 gives 5 - 2.5 =
// 2.5. Disabling the near box uncovers the far one at 9.5.
INSTANTIATE_TEST_SUITE_P(
    Changes, RaycastAfterChanges,
    ::testing::Values(
        ChangeCase{"ColliderMoved", [](GameObject* n, GameObject*) { n->transform()->position(Vector3(0.0f, 0.0f, 7.0f)); }, "Near", 6.5f},
        ChangeCase{"ParentMoved", [](GameObject*, GameObject* h) { h->transform()->position(Vector3(0.0f, 0.0f, -10.0f)); }, "Held", 1.5f},
        ChangeCase{"Resized", [](GameObject* n, GameObject*) { n->GetComponent<BoxCollider>()->size(Vector3(1.0f, 1.0f, 3.0f)); }, "Near", 3.5f},
        ChangeCase{"Scaled", [](GameObject* n, GameObject*) { n->transform()->localScale(Vector3(1.0f, 1.0f, 5.0f)); }, "Near", 2.5f},
        ChangeCase{"Disabled", [](GameObject* n, GameObject*) { n->GetComponent<Collider>()->enabled(false); }, "Far", 9.5f},
        ChangeCase{"Added", [](GameObject*, GameObject*) {
                       GameObject* go = GameObject::Create("New");
                       go->transform()->position(Vector3(0.0f, 0.0f, 2.0f));
                       go->AddComponent<BoxCollider>();
                   }, "New", 1.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// Level grounds from a parking lot to a 4 km plain, as boxes, spheres and capsules: short rays
// straight down land on the surface wherever they start, however far from the shape's centre.
enum class GroundShape { Box, Sphere, Capsule };

struct GroundCase {
    const char* name;
    GroundShape shape;
    float extent;  // metres across
};

class RaycastGrounds : public PhysicsTest, public ::testing::WithParamInterface<GroundCase> {};

// Each shape supplies a place function for random starts and a surface function for the exact
// height there, so one loop serves all three. The shapes are positioned so that their highest
// point is at y = 0.
TEST_P(RaycastGrounds, ShortDownwardRaysLandOnTheSurface) {
    const GroundCase& c = GetParam();
    const float e = c.extent;
    // Where the rays start (x, z), and the surface height there.
    std::function<Vector2()> place;
    std::function<float(float, float)> surface;
    if (c.shape == GroundShape::Box) {
        Ground(0.0f, e);
        // Staying within 0.45 of the extent keeps the starts off the box's edges, which lie at
        // 0.5.
        place = [e] { return Vector2(Random::Range(-0.45f, 0.45f) * e, Random::Range(-0.45f, 0.45f) * e); };
        surface = [](float, float) { return 0.0f; };
    } else if (c.shape == GroundShape::Sphere) {
        const float r = e * 0.5f;
        GameObject* go = GameObject::Create("Ground");
        go->transform()->position(Vector3(0.0f, -r, 0.0f));
        go->AddComponent<SphereCollider>()->radius(r);
        place = [r] { return Vector2(Random::Range(-0.1f, 0.1f) * r, Random::Range(-0.1f, 0.1f) * r); };
        // Height of a sphere whose top touches y = 0. Double precision matters because a small
        // drop is left over from large numbers: with r = 2000 and x = z = 200, the root is about
        // 1979.9 and the surface about -20.1.
        surface = [r](float x, float z) {
            return static_cast<float>(std::sqrt(double(r) * r - double(x) * x - double(z) * z) - r);
        };
    } else {
        GameObject* go = GameObject::Create("Ground");  // a pipe of radius 1 along X
        go->transform()->position(Vector3(0.0f, -1.0f, 0.0f));
        auto* capsule = go->AddComponent<CapsuleCollider>();
        capsule->direction(0);
        capsule->radius(1.0f);
        capsule->height(e);
        // The x range keeps clear of the rounded ends, and the z range of half the radius keeps
        // the slope moderate.
        place = [e] { return Vector2(Random::Range(-0.45f, 0.45f) * e, Random::Range(-0.5f, 0.5f)); };
        surface = [](float, float z) { return static_cast<float>(std::sqrt(1.0 - double(z) * z) - 1.0); };
    }
    Steps(1);

    int misses = 0;
    float worst = 0.0f;
    for (int i = 0; i < 400; ++i) {
        const Vector2 at = place();
        const float y = surface(at.x, at.y);
        RaycastHit hit;
        // Starting 0.8 above the surface with a reach of 1.2 leaves 0.4 to spare, so a miss means
        // the surface was found much too low or not at all.
        if (!Physics::Raycast(Vector3(at.x, y + 0.8f, at.y), Vector3::down(), hit, 1.2f)) {
            // Misses are counted rather than asserted here, so all 400 rays run and the total is
            // reported once.
            ++misses;
            continue;
        }
        worst = std::max(worst, std::fabs(hit.point.y - y));
        EXPECT_NEAR(hit.distance, 0.8f, 2e-3f);
        // The steepest spot is on the capsule at z = 0.5, where the normal's y is the square root
        // of 0.75, about 0.866, just above the limit.
        EXPECT_GT(hit.normal.y, 0.85f);
    }
    EXPECT_EQ(misses, 0);
    EXPECT_LT(worst, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, RaycastGrounds,
    ::testing::Values(GroundCase{"Box100m", GroundShape::Box, 100.0f}, GroundCase{"Box1km", GroundShape::Box, 1000.0f},
                      GroundCase{"Box2km", GroundShape::Box, 2000.0f}, GroundCase{"Box4km", GroundShape::Box, 4000.0f},
                      GroundCase{"Sphere1km", GroundShape::Sphere, 1000.0f}, GroundCase{"Sphere4km", GroundShape::Sphere, 4000.0f},
                      GroundCase{"Capsule1km", GroundShape::Capsule, 1000.0f}, GroundCase{"Capsule4km", GroundShape::Capsule, 4000.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaycastTest, RayStartingInsideASolidLeavesItOut) {
    // From inside the near box: the far box is the first thing the ray meets from outside.
    RaycastHit hit;
    // The ray starts at the near box's centre and leaves through its back face at z = 5.5, which
    // must not be reported as a hit.
    ASSERT_TRUE(Physics::Raycast(Vector3(0.0f, 0.0f, 5.0f), Vector3::forward(), hit, Physics::kInfinity, Physics::AllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider()->gameObject(), far);
}

}  // namespace
