/*
 * Checks which objects hear about trigger and collision contacts, in what order and how many
 * times. The tests build colliders that each carry a log component, move, disable or destroy them,
 * step the physics and compare the recorded lines. The log can also run a test's handler from
 * inside a callback, which is how objects get destroyed or disabled while contacts are still being
 * reported. Physics steps drive enter and stay events, but an exit caused by disabling or
 * destroying a collider arrives immediately, without a step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Behaviour.h"

namespace platform::testing {

// Writes every contact callback it gets as "<phase> <other collider's object name>".
class ContactLog : public Behaviour {
    PLATFORM_OBJECT(ContactLog, Behaviour)
public:
    std::vector<std::string> lines;
    // Copies of the collisions from enter callbacks, so that tests can inspect them after the
    // callback has returned.
    std::vector<Collision> collisions;
    // Optional handler that receives each line right after it was stored. It may change the scene,
    // even destroy the object this log sits on.
    std::function<void(const std::string&)> onEvent;

    void OnTriggerEnter(Collider* other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Collider* other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider* other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override { collisions.push_back(c); Note("CollisionEnter", c.collider()); }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", c.collider()); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c.collider()); }

    int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }

private:
    void Note(const char* phase, Collider* other) {
        // The name is read before the handler runs, because the handler may destroy the other
        // object.
        const std::string line = std::string(phase) + " " + (other != nullptr ? other->gameObject()->name() : "null");
        lines.push_back(line);
        // Has to stay the last statement: the handler may have destroyed this component, so no
        // member may be touched after it.
        if (onEvent) onEvent(line);
    }
};

}  // namespace platform::testing

using namespace platform;
using platform::testing::ContactLog;
using platform::testing::PhysicsTest;

namespace {

class ContactTest : public PhysicsTest {
protected:
    // A thin gate trigger standing on its own, and a sensor trigger on a kinematic body.
    GameObject* Gate(const Vector3& at, Transform* parent = nullptr) {
        GameObject* gate = GameObject::Create("Gate", parent);
        gate->transform()->localPosition(at);
        auto* box = gate->AddComponent<BoxCollider>();
        // The box reaches 0.1 to either side in x and the sensor's box 0.5, so they overlap while
        // their centres are less than 0.6 apart in x: 0.2 touches, 5 does not.
        box->size(Vector3(0.2f, 2.0f, 2.0f));
        box->isTrigger(true);
        gateLog = gate->AddComponent<ContactLog>();
        return gate;
    }
    GameObject* Sensor(const Vector3& at) {
        GameObject* sensor = GameObject::Create("Sensor");
        sensor->tag("CarBox");
        sensor->transform()->position(at);
        auto* box = sensor->AddComponent<BoxCollider>();
        box->size(Vector3(1.0f, 1.0f, 1.0f));
        box->isTrigger(true);
        // The gate has no body, so this one is what lets the pair be reported. Being kinematic,
        // the sensor moves when a test moves its transform and does not fall.
        sensor->AddComponent<Rigidbody>()->isKinematic(true);
        sensorLog = sensor->AddComponent<ContactLog>();
        return sensor;
    }
    // Raw pointers set by the two helpers. Once a test destroys the object they must not be
    // followed, so such tests read the other side's log or hold a Ref.
    ContactLog* gateLog = nullptr;
    ContactLog* sensorLog = nullptr;
};

TEST_F(ContactTest, TriggerInsideTriggerEntersStaysOncePerStepAndExitsOnBothSides) {
    Gate(Vector3::zero());
    GameObject* sensor = Sensor(Vector3(5.0f, 0.0f, 0.0f));
    Steps(3);
    EXPECT_TRUE(gateLog->lines.empty());

    sensor->transform()->position(Vector3(0.2f, 0.0f, 0.0f));
    Steps(5);
    t.StepFrames(3, 1.0f / 120.0f);  // frames without a physics step add no stay
    EXPECT_EQ(gateLog->Count("TriggerEnter Sensor"), 1);
    // Of the five steps the first gives the enter and the other four a stay each. The three short
    // frames last 0.025 s together and add one more stay, so stays count physics steps and not
    // frames.
    EXPECT_EQ(gateLog->Count("TriggerStay Sensor"), 4 + 1);
    EXPECT_EQ(sensorLog->Count("TriggerEnter Gate"), 1);
    EXPECT_EQ(sensorLog->Count("TriggerStay Gate"), 5);
    EXPECT_EQ(gateLog->lines.front(), "TriggerEnter Sensor") << "enter comes first";

    sensor->transform()->position(Vector3(5.0f, 0.0f, 0.0f));
    // The first step after the move sends the exit; the second shows that it is not repeated.
    Steps(2);
    EXPECT_EQ(gateLog->lines.back(), "TriggerExit Sensor");
    EXPECT_EQ(sensorLog->lines.back(), "TriggerExit Gate");
    EXPECT_EQ(gateLog->Count("TriggerExit Sensor"), 1);
}

TEST_F(ContactTest, ZeroScaledTriggerReportsNothingUntilScaledUp) {
    GameObject* space = GameObject::Create("Space");
    space->transform()->localScale(Vector3::zero());  // a hidden parking space
    // As a child, the gate takes on the parent's zero scale, which leaves its box without volume.
    // The sensor sits at the same centre, so scale alone keeps them apart.
    Gate(Vector3::zero(), space->transform());
    Sensor(Vector3::zero());
    Steps(5);
    EXPECT_TRUE(gateLog->lines.empty());
    EXPECT_TRUE(sensorLog->lines.empty());

    space->transform()->localScale(Vector3::one());
    // One step gives exactly the enter; a second one would add a stay and break the comparison.
    Steps(1);
    EXPECT_EQ(gateLog->lines, std::vector<std::string>{"TriggerEnter Sensor"});

    space->transform()->localScale(Vector3::zero());
    Steps(1);
    EXPECT_EQ(gateLog->lines.back(), "TriggerExit Sensor") << "hiding the space again ends the overlap";
}

TEST_F(ContactTest, TriggersNeedARigidBodyOnOneSide) {
    Gate(Vector3::zero());
    Box("Wall", Vector3::zero(), Vector3::one());  // static, no body
    // The two boxes overlap fully, but neither has a body, so no callback is sent.
    Steps(3);
    EXPECT_TRUE(gateLog->lines.empty());
}

TEST_F(ContactTest, CollisionEnterCarriesTheOtherSidesTagNameContactsAndVelocity) {
    GameObject* ground = Ground();
    ground->name("Floor");
    ground->tag("Ground");
    auto* floorLog = ground->AddComponent<ContactLog>();
    Rigidbody* crate = Crate("Crate", Vector3(0.0f, 3.0f, 0.0f));
    crate->gameObject()->tag("Rubbish");
    auto* crateLog = crate->gameObject()->AddComponent<ContactLog>();
    // Under Earth gravity a drop of 2 to 3 units takes about 0.7 s and ends at 6 to 8 units per
    // second. The rest of the time the crate lies on the floor and collects stays.
    Seconds(1.5f);

    ASSERT_EQ(crateLog->Count("CollisionEnter Floor"), 1);
    const Collision& hit = crateLog->collisions.front();
    EXPECT_EQ(hit.gameObject()->tag(), "Ground");
    EXPECT_EQ(hit.gameObject()->name(), "Floor");
    // The floor is a collider without a body, so the crate's collision has no rigid body to name.
    EXPECT_EQ(hit.rigidbody(), nullptr);
    EXPECT_EQ(hit.transform(), ground->transform());
    ASSERT_GT(hit.contactCount(), 0);
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 1e-3f) << "the normal points from the floor to the crate";
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.0f, 0.1f);
    EXPECT_EQ(hit.GetContact(0).otherCollider(), ground->GetComponent<Collider>());
    EXPECT_LT(hit.relativeVelocity().y, -5.0f) << "the crate was falling onto the floor";
    EXPECT_GT(crateLog->Count("CollisionStay Floor"), 10);

    ASSERT_EQ(floorLog->Count("CollisionEnter Crate"), 1);
    const Collision& seen = floorLog->collisions.front();
    EXPECT_EQ(seen.gameObject()->tag(), "Rubbish");
    EXPECT_EQ(seen.rigidbody(), crate);
    // Each side gets the contact from its own view: the normal that was +1 in y for the crate is
    // -1 for the floor.
    EXPECT_NEAR(seen.GetContact(0).normal.y, -1.0f, 1e-3f);

    // Moving the crate well clear of the floor makes the next step end the contact for both logs.
    crate->transform()->position(Vector3(0.0f, 10.0f, 0.0f));
    Steps(1);
    EXPECT_EQ(crateLog->lines.back(), "CollisionExit Floor");
    EXPECT_EQ(floorLog->lines.back(), "CollisionExit Crate");
}

TEST_F(ContactTest, ContactsReachTheRigidBodysObjectForAColliderBelowIt) {
    Gate(Vector3::zero());
    GameObject* truck = GameObject::Create("Truck");
    truck->transform()->position(Vector3(5.0f, 0.0f, 0.0f));
    truck->AddComponent<Rigidbody>()->isKinematic(true);
    auto* truckLog = truck->AddComponent<ContactLog>();
    GameObject* bed = GameObject::Create("Bed", truck->transform());
    // The collider sits on the child while the body is on the parent, so the box belongs to the
    // truck's body, as the attachedRigidbody check confirms.
    auto* box = bed->AddComponent<BoxCollider>();
    box->isTrigger(true);
    auto* bedLog = bed->AddComponent<ContactLog>();
    EXPECT_EQ(box->attachedRigidbody(), truck->GetComponent<Rigidbody>());

    // Moving the parent carries the bed along into the gate.
    truck->transform()->position(Vector3::zero());
    Steps(1);
    EXPECT_EQ(bedLog->lines, std::vector<std::string>{"TriggerEnter Gate"});
    EXPECT_EQ(truckLog->lines, std::vector<std::string>{"TriggerEnter Gate"});
    // Both the bed and the truck hear the enter, but the gate hears it once and is told the
    // collider's own object, Bed, not the body's.
    EXPECT_EQ(gateLog->lines, std::vector<std::string>{"TriggerEnter Bed"});

    // No step follows before the checks: disabling the collider sends the exits itself.
    box->enabled(false);
    EXPECT_EQ(bedLog->lines.back(), "TriggerExit Gate");
    EXPECT_EQ(truckLog->lines.back(), "TriggerExit Gate") << "the body's object hears its collider leave";
    EXPECT_EQ(gateLog->lines.back(), "TriggerExit Bed");
}

// Ways a collider leaves while it overlaps: each sends its exit to the other side once.
struct LeaveCase {
    // Becomes part of the generated test name, so it may hold letters, digits and underscores but
    // no spaces.
    const char* name;
    std::function<void(GameObject* sensor)> leave;
    // Whether the sensor's own log gets the exit too; false also covers the case where that log no
    // longer exists.
    bool sensorHearsExit;
};

class ContactLeaving : public ContactTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(ContactLeaving, LeavingColliderSendsItsExits) {
    Gate(Vector3::zero());
    GameObject* sensor = Sensor(Vector3::zero());
    // The first step makes the enter and the second a stay, so there is a live overlap to end.
    Steps(2);
    ContactLog* sensorSide = sensorLog;
    // The Ref tells later whether the log survived, which the raw pointer cannot.
    Ref<ContactLog> sensorRef(sensorSide);
    GetParam().leave(sensor);
    EXPECT_EQ(gateLog->lines.back(), "TriggerExit Sensor") << "at once, while the collider still exists";
    // Further steps would bring out a second exit or a stray stay.
    Steps(3);
    EXPECT_EQ(gateLog->Count("TriggerExit Sensor"), 1);
    EXPECT_EQ(gateLog->lines.back(), "TriggerExit Sensor") << "no stays after the exit";
    // Skipped when the sensor's object was destroyed together with its log.
    if (ContactLog* s = sensorRef.get()) {
        EXPECT_EQ(s->Count("TriggerExit Gate"), GetParam().sensorHearsExit ? 1 : 0);
    }
}

// Disabling the collider is the one way here that leaves both the object active and the collider
// in existence, and the one where the sensor hears its own exit.
INSTANTIATE_TEST_SUITE_P(
    Ways, ContactLeaving,
    ::testing::Values(
        LeaveCase{"ColliderDisabled", [](GameObject* s) { s->GetComponent<Collider>()->enabled(false); }, true},
        LeaveCase{"ObjectDeactivated", [](GameObject* s) { s->SetActive(false); }, false},
        LeaveCase{"ObjectDestroyedNow", [](GameObject* s) { Object::DestroyImmediate(s); }, false},
        LeaveCase{"ColliderDestroyedNow", [](GameObject* s) { Object::DestroyImmediate(s->GetComponent<Collider>()); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactTest, DeferredDestroyEndsTheContactAtTheEndOfTheFrame) {
    Gate(Vector3::zero());
    GameObject* sensor = Sensor(Vector3::zero());
    Steps(2);
    // Unlike DestroyImmediate, Destroy waits for the end of the frame, so the last line is still
    // the stay from the second step.
    Object::Destroy(sensor);
    EXPECT_EQ(gateLog->lines.back(), "TriggerStay Sensor") << "still there until the frame ends";
    Steps(1);
    EXPECT_EQ(gateLog->lines.back(), "TriggerExit Sensor");
    Steps(2);
    EXPECT_EQ(gateLog->Count("TriggerExit Sensor"), 1);
}

TEST_F(ContactTest, CallbackMayDestroyEitherSide) {
    Gate(Vector3::zero());
    GameObject* sensor = Sensor(Vector3(5.0f, 0.0f, 0.0f));
    Ref<GameObject> sensorRef(sensor);
    // The gate hears first and destroys the sensor; the sensor's side must not be called.
    gateLog->onEvent = [&](const std::string& line) {
        // The line is matched exactly because destroying the sensor sends the gate its exit while
        // this handler is still running, which calls the handler again.
        if (line == "TriggerEnter Sensor") Object::DestroyImmediate(sensorRef.get());
    };
    sensor->transform()->position(Vector3::zero());
    Steps(3);
    EXPECT_FALSE(sensorRef);
    // No stay appears although three steps ran, since the pair ended within the step that started
    // it.
    EXPECT_EQ(gateLog->lines, (std::vector<std::string>{"TriggerEnter Sensor", "TriggerExit Sensor"}));
    EXPECT_EQ(PhysicsWorld::Current().pairCount(), 0u);
}

TEST_F(ContactTest, CallbackMayDestroyItsOwnObject) {
    Gate(Vector3::zero());
    GameObject* sensor = Sensor(Vector3(5.0f, 0.0f, 0.0f));
    Ref<GameObject> gateRef(gateLog->gameObject());
    gateLog->onEvent = [&](const std::string& line) {
        // After this the gate's log is gone with its object, so the checks below use the sensor's
        // log.
        if (line == "TriggerEnter Sensor") Object::DestroyImmediate(gateRef.get());
    };
    sensor->transform()->position(Vector3::zero());
    Steps(3);
    EXPECT_FALSE(gateRef);
    EXPECT_EQ(sensorLog->lines, (std::vector<std::string>{"TriggerEnter Gate", "TriggerExit Gate"}))
        << "the sensor hears the enter it was owed, then the exit, while the gate still exists";
}

// A gate that shuts from its own trigger callback, as the level gates do: whichever side acts,
// and whichever collider it disables, both sides hear one enter and one exit.
struct ShutCase {
    const char* name;
    bool gateActs;      // else the sensor acts, in its own enter callback
    bool disablesGate;  // else it disables the sensor's collider
};

class ContactShutting : public ContactTest, public ::testing::WithParamInterface<ShutCase> {};

TEST_P(ContactShutting, CallbackDisablingAColliderEndsThePairOnceOnBothSides) {
    const ShutCase& c = GetParam();
    GameObject* gate = Gate(Vector3::zero());
    GameObject* sensor = Sensor(Vector3(5.0f, 0.0f, 0.0f));
    // For example {true, false} lets the gate's callback disable the sensor's collider, and
    // {false, true} lets the sensor's callback disable the gate's.
    Collider* victim = (c.disablesGate ? gate : sensor)->GetComponent<Collider>();
    ContactLog* actor = c.gateActs ? gateLog : sensorLog;
    actor->onEvent = [&](const std::string& line) {
        // Matches the prefix since either log may be the actor and each sees a different name. The
        // exit that follows the disabling is ignored.
        if (line.rfind("TriggerEnter", 0) == 0) victim->enabled(false);
    };
    sensor->transform()->position(Vector3::zero());
    Steps(4);
    // Disabling leaves both objects and their logs alive, so whoever acts, each side gets its
    // enter before its exit.
    EXPECT_EQ(gateLog->lines, (std::vector<std::string>{"TriggerEnter Sensor", "TriggerExit Sensor"}));
    EXPECT_EQ(sensorLog->lines, (std::vector<std::string>{"TriggerEnter Gate", "TriggerExit Gate"}));
    EXPECT_EQ(PhysicsWorld::Current().pairCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Who, ContactShutting,
                         ::testing::Values(ShutCase{"GateShutsItself", true, true}, ShutCase{"GateShutsTheSensor", true, false},
                                           ShutCase{"SensorShutsItself", false, false}, ShutCase{"SensorShutsTheGate", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactTest, ExitStillArrivesWhenTheOtherSideIsDestroyedBeforeItsTurn) {
    // The sensor leaves the gate and enters a second trigger in the same step; that trigger's
    // enter callback, which runs before the exits, destroys the gate.
    Gate(Vector3::zero());
    GameObject* sensor = Sensor(Vector3::zero());
    GameObject* other = Box("Other", Vector3(5.0f, 0.0f, 0.0f), Vector3::one());
    other->GetComponent<Collider>()->isTrigger(true);
    auto* otherLog = other->AddComponent<ContactLog>();
    Ref<GameObject> gateRef(gateLog->gameObject());
    otherLog->onEvent = [&](const std::string& line) {
        if (line == "TriggerEnter Sensor") Object::DestroyImmediate(gateRef.get());
    };
    Steps(2);
    // A single move does both: it leaves the gate at 0 and reaches the other trigger at 5 within
    // the same physics step.
    sensor->transform()->position(Vector3(5.0f, 0.0f, 0.0f));
    Steps(2);
    EXPECT_FALSE(gateRef);
    // The exit is delivered once and still names the gate, although the gate was destroyed before
    // the exits were due.
    EXPECT_EQ(sensorLog->Count("TriggerExit Gate"), 1);
    EXPECT_EQ(sensorLog->Count("TriggerEnter Other"), 1);
}

TEST_F(ContactTest, ContactsOnAKinematicBodysMeshNameTheMeshCollider) {
    // A tipper: a post collider first, then a non-convex floor mesh, both on one kinematic body.
    GameObject* tipper = GameObject::Create("Tipper");
    // The post stands 20 units away, so the crate can't touch it; its name in the log would mean
    // the wrong collider of the body was reported.
    GameObject* post = Box("Post", Vector3(20.0f, 0.0f, 0.0f), Vector3::one());
    post->transform()->SetParent(tipper->transform(), true);
    GameObject* floor = GameObject::Create("Floor", tipper->transform());
    auto* mesh = floor->AddComponent<MeshCollider>();
    // A 10 by 10 square in the plane y = 0, made of two triangles that share the diagonal from
    // (-5,-5) to (5,5). Their winding matches, so both face the same way.
    mesh->SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2});
    tipper->AddComponent<Rigidbody>()->isKinematic(true);
    // The crate's centre is over the first triangle, since its x is greater than its z. The ray
    // below, at x = -3 and z = 3, meets the second.
    Rigidbody* crate = Crate("Crate", Vector3(1.0f, 1.0f, -1.0f));
    auto* crateLog = crate->gameObject()->AddComponent<ContactLog>();
    Seconds(2.0f);
    EXPECT_EQ(crateLog->Count("CollisionEnter Floor"), 1);
    EXPECT_EQ(crateLog->Count("CollisionEnter Post"), 0);
    ASSERT_FALSE(crateLog->collisions.empty());
    // The body holds two colliders, so the contact must be traced back to the one that was hit,
    // while the rigid body is the tipper's.
    EXPECT_EQ(crateLog->collisions.front().collider(), mesh);
    EXPECT_EQ(crateLog->collisions.front().rigidbody(), tipper->GetComponent<Rigidbody>());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(-3.0f, 5.0f, 3.0f), Vector3::down(), hit));
    EXPECT_EQ(hit.collider(), mesh);
}

}  // namespace
