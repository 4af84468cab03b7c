// The experiments scenes may carry: the keyboard test drive, the orbit camera's drag test, the respawner, the spline
// editor aid, the texture scroll, the component search demo and the timed and overridden logs.

#include <gtest/gtest.h>

#include "game/GameFixture.h"
#include "game/cameras/SmoothFollow_C.h"
#include "game/cameras/Test04.h"
#include "game/flow/DemoScript1.h"
#include "game/flow/MyGameManager.h"
#include "game/flow/Test01_v2.h"
#include "game/machines/CraneJib.h"
#include "game/machines/Shovels.h"
#include "game/machines/SplinePathCustom.h"
#include "game/machines/TestMoveCar.h"
#include "game/vehicle/Car.h"
#include "game/vehicle/RespawnController.h"
#include "game/vehicle/Test_truck.h"
#include "platform/base/Application.h"
#include "platform/device/InputTesting.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SplineControlPoint.h"
#include "platform/physics/SplinePath.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Time.h"

using namespace platform;

namespace game_testing {
namespace {

// Runs each experimental component in a fresh world with only the objects it needs. Mouse, touch
// and keys are simulated: a test sets the input, steps frames so that the components react, and
// then reads their public fields. First frames matter, because some components change their own
// state in them. The orbit tests therefore step once before enabling the drag, and the keyboard
// drive is built inactive and switched on when its flags are set. The respawn tests let physics
// run for seconds, and the remaining ones call methods directly or step a few frames.
class OrbitDrag : public GameTest {
protected:
    OrbitDrag() {
        platform::testing::SetScreenSize(1280, 720);
        Camera* camera = GameObject::Create("MainCamera")->AddComponent<Camera>();
        camera->gameObject()->tag("MainCamera");
        camera->orthographic = true;
        // Half the view is 3.6 units high, so 7.2 units cover the 720 pixels and one unit is 100
        // pixels.
        camera->orthographicSize = 3.6f;
        camera->transform()->position(Vector3(0, 0, -10));
        orbit = GameObject::Create("Orbit")->AddComponent<SmoothFollow_C>();
        // Set by hand so that the shared instance is this camera before a frame has run.
        SmoothFollow_C::instance = orbit;
        drag = GameObject::Create("Drag")->AddComponent<Test04>();
        MyGameManager::GetInstance()->touchMove = true;
    }
    // Drags the mouse `dx` screen pixels across in `frames` frames.
    void Drag(float dx, int frames) {
        // The press gets a frame of its own before the mouse moves, which gives the drag its
        // starting point.
        platform::testing::MoveMouse(Vector2(640, 360));
        platform::testing::PressMouse();
        t.Step();
        for (int i = 1; i <= frames; ++i) {
            // The mouse goes down half as far as it goes across, so one drag tests both turn and
            // tilt. dx is a float and comes first, so the division is not an integer one.
            platform::testing::MoveMouse(Vector2(640 + dx * i / frames, 360 - 0.5f * dx * i / frames));
            t.Step();
        }
        // The release also gets its own frame, the one in which coasting begins.
        platform::testing::ReleaseMouse();
        t.Step();
    }
    SmoothFollow_C* orbit = nullptr;
    Test04* drag = nullptr;
};

TEST_F(OrbitDrag, ItSwitchesItselfOffAndTurnsNothingUntilEnabledAgain) {
    // The component disables itself in this first frame, so the drag below finds it off.
    t.Step();
    EXPECT_FALSE(drag->enabled());
    const float yaw = orbit->modify_y, tilt = orbit->modify_x;
    Drag(200, 5);
    EXPECT_EQ(orbit->modify_y, yaw);
    EXPECT_EQ(orbit->modify_x, tilt);
}

// On the desktop the drag is in world units under the main camera (100 pixels to a unit here).
TEST_F(OrbitDrag, OnceEnabledADragTurnsAndTiltsWithinLimitsThenCoastsToAStop) {
    Application::platform(RuntimePlatform::WindowsPlayer);
    t.Step();
    // Enabling has to follow the first step, which would otherwise switch the component off again.
    drag->enabled(true);
    // A start of 41 leaves 39 degrees up to the limit, so the first drag's 5 degrees are not cut
    // short.
    orbit->modify_x = 41.0f;
    const float yaw = orbit->modify_y;
    Drag(200, 5);  // two units right, one down; the release frame starts the inertia
    // 200 pixels are 2 units at 5 degrees each, which makes 10. The tolerance leaves room for the
    // inertia of the release frame.
    EXPECT_NEAR(orbit->modify_y - yaw, 2.0f * 5.0f, 0.25f);
    EXPECT_NEAR(orbit->modify_x, 41.0f + 1.0f * 5.0f, 0.15f);
    // Each of these drags goes 4 units down, worth 20 degrees of tilt. From about 46 the two would
    // reach 86, beyond the limit.
    Drag(800, 1);
    Drag(800, 1);
    EXPECT_EQ(orbit->modify_x, 80.0f) << "the tilt stops at 80 degrees";
    const float released = orbit->modify_y;
    t.StepSeconds(0.5f, 0.02f);
    EXPECT_GT(orbit->modify_y, released) << "the camera coasts on after the release";
    t.StepSeconds(2.0f, 0.02f);
    const float stopped = orbit->modify_y;
    // Two and a half seconds after the release the camera must stand still. Exact equality over
    // another half second tells a stop from a slow drift.
    t.StepSeconds(0.5f, 0.02f);
    EXPECT_EQ(orbit->modify_y, stopped);
    EXPECT_FALSE(drag->tweened);
}

// On a phone the first finger drags in screen pixels, twice as fast.
TEST_F(OrbitDrag, OnAPhoneTheFingerDragsInPixels) {
    Application::platform(RuntimePlatform::Android);
    t.Step();
    drag->enabled(true);
    const float yaw = orbit->modify_y;
    platform::testing::TouchBegin(0, Vector2(640, 360));
    t.Step();
    // Ten pixels at 10 degrees each, double the desktop's 5 per unit, turn the camera by 100
    // degrees.
    platform::testing::TouchMove(0, Vector2(650, 360));
    t.Step();
    platform::testing::TouchEnd(0, Vector2(650, 360));
    t.Step();
    // Ten pixels, and the inertia's first step in the frame the finger lifts.
    EXPECT_GT(orbit->modify_y - yaw, 100.0f);
    EXPECT_LT(orbit->modify_y - yaw, 110.0f);
}

TEST_F(OrbitDrag, ADragOnlyCountsWhileNoControlHoldsTheTouch) {
    Application::platform(RuntimePlatform::WindowsPlayer);
    t.Step();
    drag->enabled(true);
    // This flag alone must block the drag, since the same 200 pixels turn the camera by about 10
    // degrees in the desktop test above.
    MyGameManager::GetInstance()->SliderTouchIsActive = false;
    const float yaw = orbit->modify_y;
    Drag(200, 5);
    EXPECT_EQ(orbit->modify_y, yaw);
}

TEST_F(GameTest, TheNearestControlPointWinsAndATieKeepsTheFirst) {
    GameObject* go = GameObject::Create("Path");
    auto* path = go->AddComponent<SplinePath>();
    // Seen from the origin the points are 3, 5 and 3 away, so the first and the last tie.
    for (float x : {-3.0f, 5.0f, 3.0f}) {
        GameObject* p = GameObject::Create("Point");
        p->transform()->position(Vector3(x, 0, 0));
        path->controlPoints.emplace_back(p->AddComponent<SplineControlPoint>());
    }
    auto* aid = go->AddComponent<SplinePathCustom>();
    // No frame is stepped in this test, so the aid's methods are called directly.
    aid->Reset();
    aid->paintedPosition = Vector3(0, 0, 0);
    aid->CheckNearestPoint();
    EXPECT_EQ(aid->nearstPoint.get(), path->controlPoints[0].get());
    EXPECT_FLOAT_EQ(aid->minDistance, 3.0f);
    // From 4.5 the distances are 7.5, 0.5 and 1.5, so the second point wins.
    aid->paintedPosition = Vector3(4.5f, 0, 0);
    aid->CheckNearestPoint();
    EXPECT_EQ(aid->nearstPoint.get(), path->controlPoints[1].get());
    EXPECT_EQ(aid->temptransform.get(), path->controlPoints[1]->transform());
}

// A box dropped from the start range onto a floor.
class Respawn : public GameTest {
protected:
    Respawn() {
        // The ground's top face lies at height 0. RespawnCollider is not set in the fixture, so
        // landing on this floor has no effect until a test assigns it.
        floor = Ground()->GetComponent<BoxCollider>();
        box = GameObject::Create("Box");
        box->AddComponent<BoxCollider>();
        box->AddComponent<Rigidbody>();
        respawn = box->AddComponent<RespawnController>();
    }
    BoxCollider* floor = nullptr;
    GameObject* box = nullptr;
    RespawnController* respawn = nullptr;
};

TEST_F(Respawn, ItStartsHighInTheRangeAndAnotherFloorKeepsIt) {
    Steps(1);
    // Read after a single step, before the fall has taken the box far from its start.
    const Vector3 start = box->transform()->position();
    EXPECT_GE(start.y, 20.0f);
    EXPECT_LE(start.y, 40.0f);
    EXPECT_LE(std::fabs(start.x), 5.0f);
    EXPECT_LE(std::fabs(start.z), 5.0f);
    // Under ordinary gravity a fall from 40 takes just under three seconds, so four are enough
    // from anywhere in the range.
    Seconds(4.0f);
    EXPECT_LT(box->transform()->position().y, 1.0f) << "it lies on the floor";
}

TEST_F(Respawn, HittingTheRespawnColliderDropsItAgain) {
    // The floor now counts as the respawn collider, so landing sends the box up again. Without
    // that it would lie below height 1, as in the test above.
    respawn->RespawnCollider = floor;
    Seconds(4.0f);
    EXPECT_GT(box->transform()->position().y, 5.0f);
}

// One row of the table: the speed added in each frame, the frames to run and the y offset expected
// at the end.
struct Scroll {
    const char* name;
    float speed;
    int frames;
    float offset;
};

// GameTest already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class TextureScroll : public GameTest, public ::testing::WithParamInterface<Scroll> {};

TEST_P(TextureScroll, ClimbsBySpeedEachFrameAndWrapsAtOne) {
    auto* scroll = GameObject::Create("Truck")->AddComponent<Test_truck>();
    scroll->speed = GetParam().speed;
    t.StepFrames(GetParam().frames);
    // At 0.25 two frames give 0.5, and four reach 1 and wrap to 0. A speed of 1 wraps in every
    // frame and so never seems to move.
    EXPECT_NEAR(scroll->materialOffset.y, GetParam().offset, 1e-5f);
    EXPECT_EQ(scroll->materialOffset.x, 0.0f);
}

// The first frame resets the offset before its own step.
INSTANTIATE_TEST_SUITE_P(Prototype, TextureScroll,
                         ::testing::Values(Scroll{"AWholeSpeedStandsStill", 1.0f, 5, 0.0f}, Scroll{"ASlowSpeedClimbs", 0.25f, 2, 0.5f},
                                           Scroll{"ItWrapsToNothingAtOne", 0.25f, 4, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, TheComponentSearchDemoFindsByTypeNameBelowItsObject) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->transform()->SetParent(root->transform());
    // This collider is created before the child's, yet current must be the child's, whose object
    // comes first below the root.
    hidden->AddComponent<BoxCollider>();
    hidden->SetActive(false);
    child->AddComponent<BoxCollider>();
    auto* demo = root->AddComponent<DemoScript1>();
    demo->targetTypeName = "BoxCollider";
    // The hidden object is inactive, so its collider is in the list of two only because of this
    // flag.
    demo->includeInactive = true;
    t.Step();
    EXPECT_EQ(demo->current.get(), child->GetComponent<BoxCollider>());
    EXPECT_EQ(demo->list.size(), 2u);
}

TEST_F(GameTest, TheCountdownExperimentLogsAfterFiveSecondsOfGameTime) {
    GameObject::Create("Test05")->AddComponent<Test05>();
    Time::timeScale(0.0f);
    // Six seconds are more than the countdown's five, so a timer running on unscaled time would
    // log here.
    t.StepSeconds(6.0f, 0.1f);
    EXPECT_FALSE(t.log().Contains("afagggggggggggggggg")) << "a stopped game holds it";
    Time::timeScale(1.0f);
    // 4.8 and then 5.2 seconds enclose the limit. Neither check falls on 5 itself, where the
    // rounding of many 0.1 steps could decide.
    t.StepSeconds(4.8f, 0.1f);
    EXPECT_FALSE(t.log().Contains("afagggggggggggggggg"));
    t.StepSeconds(0.4f, 0.1f);
    EXPECT_TRUE(t.log().Contains("afagggggggggggggggg"));
}

TEST_F(GameTest, TheOverriddenUpdateLogsItsOwnName) {
    // Held through a pointer to the base class, so only a virtual call reaches the override.
    Test01_v2* ai = GameObject::Create("Ai")->AddComponent<Test02_v2>();
    ai->UpadateAi();
    EXPECT_TRUE(t.log().Contains("Test02_v2UpadateAi"));
    EXPECT_FALSE(t.log().Contains("Test01_v2UpadateAi"));
}

}  // namespace
}  // namespace game_testing

namespace game_testing {
namespace {

// The keyboard drive on one of the trucks, with a shovel and a jib to swing.
class KeyboardDrive : public GameTest {
protected:
    KeyboardDrive() {
        Ground();
        GameObject* truck = Truck("Car");
        car = truck->GetComponent<Car>();
        shovels = GameObject::Create("Shovel")->AddComponent<Shovels>();
        jib = GameObject::Create("Jib")->AddComponent<CraneJib>();
        GameObject* go = GameObject::Create("TestMoveCar");
        // Switched off before the component is added, so that it does not start until a test has
        // set its flags and activates the object.
        go->SetActive(false);
        drive = go->AddComponent<TestMoveCar>();
        drive->carTarget = car;
        drive->shovels = shovels;
        drive->craneJib = jib;
    }
    // The key stays down afterwards; a test that wants it up must release it.
    void Hold(KeyCode key, int frames) {
        platform::testing::PressKey(key);
        Steps(frames);
    }
    Car* car = nullptr;
    Shovels* shovels = nullptr;
    CraneJib* jib = nullptr;
    TestMoveCar* drive = nullptr;
};

TEST_F(KeyboardDrive, WithItsDefaultsItOnlySetsTheShovelAndJibCollecting) {
    // Both joints start at 1 so that the -1 expected below is a visible change.
    shovels->dir = 1;
    jib->dir = 1;
    drive->gameObject()->SetActive(true);
    Steps(1);
    EXPECT_EQ(shovels->dir, -1);
    EXPECT_EQ(jib->dir, -1);
    // F would turn the shovel to 1 if the drive were running, as the next test shows.
    Hold(KeyCode::F, 5);
    EXPECT_EQ(shovels->dir, -1) << "the drive is off while it collects";
    EXPECT_EQ(car->wfl->brakeTorque(), 0.0f);
}

TEST_F(KeyboardDrive, OnceSwitchedOnKeysSwingTheJointsAndTipOutTurnsItOffForGood) {
    // Must come before the activation, because with the default the first frame sets both joints
    // collecting and leaves the drive off.
    drive->isCollectRubish = false;
    drive->gameObject()->SetActive(true);
    Steps(1);
    EXPECT_FLOAT_EQ(car->wfl->brakeTorque(), drive->nowCarBreakToque) << "no motor torque: the brakes hold";
    Hold(KeyCode::F, 2);
    EXPECT_EQ(shovels->dir, 1);
    platform::testing::ReleaseKey(KeyCode::F);
    Steps(1);
    EXPECT_EQ(shovels->dir, 0);
    Hold(KeyCode::T, 2);
    EXPECT_EQ(jib->dir, -1);
    platform::testing::ReleaseKey(KeyCode::T);
    // One frame of P starts the tipping: the shovel goes to 1 and the jib becomes active.
    Hold(KeyCode::P, 1);
    platform::testing::ReleaseKey(KeyCode::P);
    EXPECT_TRUE(drive->isOutRubish);
    EXPECT_EQ(shovels->dir, 1);
    EXPECT_TRUE(jib->isActive);
    // P is already up, so the shovel's 1 has to outlast both its release and three frames of
    // another key.
    Hold(KeyCode::R, 3);
    EXPECT_EQ(shovels->dir, 1) << "tipping out ends the drive";
}

}  // namespace
}  // namespace game_testing
