// The orbit camera with its per-level angles and view buttons, the top view with a dead zone,
// and the fixed aspect.

#include <string>

#include "game/GameFixture.h"
#include "game/cameras/CameraConfig.h"
#include "game/cameras/CameraFollow.h"
#include "game/cameras/ChangeViewBtns.h"
#include "game/cameras/SmoothFollow_C.h"
#include "game/flow/MyGameManager.h"
#include "game/level/UI_Game.h"
#include "game/vehicle/Car.h"
#include "platform/render/Camera.h"
#include "support/MathAssertions.h"

using namespace platform;
using game_testing::GameTest;

namespace {

// Checks the cameras that do not chase from behind: an orbit around the driven vehicle, a top view
// with a dead zone, and a fixed aspect. The fixture builds a bare vehicle, links it to a level
// display and creates the orbit camera on its own object. A level, where it matters, has to be
// chosen before the first step, because that step gives the orbit its angles. Later changes to the
// modify fields, by the test or by a view button, act on top of those angles.
class Orbit : public GameTest {
protected:
    // The driven vehicle of the level display, at `at` facing `yaw`.
    GameObject* Driven(const Vector3& at, float yaw) {
        GameObject* car = GameObject::Create("Truck");
        car->transform()->SetPositionAndRotation(at, Quaternion::Euler(0, yaw, 0));
        auto* display = GameObject::Create("UI_Game")->AddComponent<UI_Game>();
        // The orbit camera is never handed the vehicle directly. This link through the display is
        // the only connection the fixture makes.
        display->carTarget = car->AddComponent<Car>();
        return car;
    }
    SmoothFollow_C* OrbitCamera() {
        GameObject* go = GameObject::Create("OrbitCamera");
        camera = go->AddComponent<Camera>();
        return go->AddComponent<SmoothFollow_C>();
    }
    // Stays null until OrbitCamera() has run, so a test must call that before it reads the lens
    // settings.
    Camera* camera = nullptr;
    game_testing::StandInLevels levels;  // the display without a level around it
};

// The angles expected on a level. The yaw is added to the vehicle's own heading, and the pitch is
// absolute.
struct ViewCase {
    int level;
    float yaw, pitch;
};

class LevelView : public Orbit, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(LevelView, LooksAtTheDrivenVehicleFromTheLevelsAngles) {
    const ViewCase& c = GetParam();
    MyGameManager::GetInstance()->curLevel = c.level;
    GameObject* car = Driven(Vector3(3, 0, 4), 20);
    SmoothFollow_C* orbit = OrbitCamera();
    t.Step();
    EXPECT_EQ(SmoothFollow_C::instance.get(), orbit);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 100);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 50);
    EXPECT_FLOAT_EQ(orbit->modify_y, c.yaw);
    EXPECT_FLOAT_EQ(orbit->modify_x, c.pitch);
    // The camera stands 30 units back along its line of sight. On level 1 the yaw is 20 - 31 = -11
    // and the pitch 35, which puts it near (7.7, 17.2, -20.1) for a vehicle at (3, 0, 4).
    const Vector3 expected =
        car->transform()->position() - Quaternion::Euler(c.pitch, 20 + c.yaw, 0) * Vector3::forward() * 30.0f;
    EXPECT_TRUE(testsupport::Near(orbit->transform()->position(), expected, 1e-2f));
    EXPECT_TRUE(testsupport::Near(orbit->transform()->forward(), (car->transform()->position() - expected).normalized(), 1e-3f));
}

// Levels 3 and 6 share one pair of angles, and so do 4 and 24. The level number goes into the test
// name, so a level may be listed only once.
INSTANTIATE_TEST_SUITE_P(Levels, LevelView,
                         ::testing::Values(ViewCase{1, -31, 35}, ViewCase{3, -21, 43}, ViewCase{6, -21, 43}, ViewCase{5, 92, 58},
                                           ViewCase{15, -1, 80}, ViewCase{19, 31, 53}, ViewCase{4, 48, 41}, ViewCase{24, 48, 41}),
                         [](const ::testing::TestParamInfo<ViewCase>& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(Orbit, KeepsItsAnglesAndDistanceAndFollowsThePosition) {
    GameObject* car = Driven(Vector3::zero(), 0);
    SmoothFollow_C* orbit = OrbitCamera();
    t.Step();
    // The offset is taken in world space after the first step. The vehicle then moves and also
    // turns by 120 degrees, so an orbit that kept adding the current heading would swing round and
    // fail.
    const Vector3 offset = orbit->transform()->position() - car->transform()->position();
    car->transform()->SetPositionAndRotation(Vector3(10, 0, -5), Quaternion::Euler(0, 120, 0));
    t.StepFrames(5);
    EXPECT_TRUE(testsupport::Near(orbit->transform()->position() - car->transform()->position(), offset, 1e-2f));
}

// One row per button. The member pointer lets a single test body call a different handler each
// time, and y, x and distance are what the orbit's modify fields must hold afterwards.
struct ButtonCase {
    const char* name;
    void (ChangeViewBtns::*press)();
    float y, x, distance;
    bool shown;
};

class ViewButtons : public Orbit, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ViewButtons, SetTheOrbitsViewAndShowTheSwitch) {
    const ButtonCase& c = GetParam();
    Driven(Vector3::zero(), 0);
    SmoothFollow_C* orbit = OrbitCamera();
    GameObject* change = GameObject::Create("ChangeCamera");
    change->tag("ChangeCamera");
    auto* buttons = GameObject::Create("ViewButtons")->AddComponent<ChangeViewBtns>();
    t.Step();
    // These values occur in none of the five view rows, so a field that a button fails to set
    // shows up. The row that hides the switch expects them back unchanged. They are written after
    // the step, which would otherwise replace the angles with the level's own.
    orbit->modify_y = 7;
    orbit->modify_x = 8;
    orbit->modify_distance = 9;
    (buttons->*c.press)();
    EXPECT_FLOAT_EQ(orbit->modify_y, c.y);
    EXPECT_FLOAT_EQ(orbit->modify_x, c.x);
    EXPECT_FLOAT_EQ(orbit->modify_distance, c.distance);
    EXPECT_EQ(change->activeSelf(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ViewButtons,
                         ::testing::Values(ButtonCase{"Top", &ChangeViewBtns::PressBtn01, 0, 80, 0, true},
                                           ButtonCase{"High", &ChangeViewBtns::PressBtn02, 0, 40, 1, true},
                                           ButtonCase{"Front", &ChangeViewBtns::PressBtn03, 180, 10, 2, true},
                                           ButtonCase{"Right", &ChangeViewBtns::PressBtn04, 90, 10, 2, true},
                                           ButtonCase{"Left", &ChangeViewBtns::PressBtn05, -90, 10, 2, true},
                                           ButtonCase{"HidesTheSwitch", &ChangeViewBtns::PressBtn06, 7, 8, 9, false}),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

TEST_F(Orbit, TheTopViewWaitsForItsCueThenFollowsPastItsDeadZone) {
    GameObject* anchor = GameObject::Create("God");
    // The anchor is half a unit off to the side and ten units higher, so one step can show that a
    // small sideways gap is ignored while the height is taken in full.
    anchor->transform()->position(Vector3(0.5f, 20, 0));
    GameObject* looked = GameObject::Create("Target");
    GameObject* cam = GameObject::Create("TopCamera");
    cam->transform()->position(Vector3(0, 10, 0));
    auto* follow = cam->AddComponent<CameraFollow>();
    follow->godPoint = anchor;
    follow->target = looked;
    follow->isGod = true;
    t.StepFrames(3);
    EXPECT_EQ(cam->transform()->position(), Vector3(0, 10, 0)) << "nothing before its cue";
    follow->SetIn();
    t.Step();
    EXPECT_TRUE(testsupport::Near(cam->transform()->position(), Vector3(0, 20, 0))) << "within the dead zone it only takes the height";
    // The zone reaches one unit along each axis separately: x stops at 3 - 1 = 2 and z at -4 + 1 =
    // -3. A round zone of the same size would stop at (2.4, -3.2) instead.
    anchor->transform()->position(Vector3(3, 20, -4));
    t.Step();
    EXPECT_TRUE(testsupport::Near(cam->transform()->position(), Vector3(2, 20, -3))) << "pulled to the edge of the zone";
    // The position follows godPoint but the view is aimed at target, which still stands at the
    // origin.
    EXPECT_TRUE(testsupport::Near(cam->transform()->forward(), (Vector3::zero() - Vector3(2, 20, -3)).normalized(), 1e-3f));
    follow->isGod = false;
    anchor->transform()->position(Vector3(30, 20, 0));
    t.Step();
    EXPECT_TRUE(testsupport::Near(cam->transform()->position(), Vector3(2, 20, -3))) << "the top view switched off";
}

TEST_F(Orbit, CameraConfigFixesTheAspect) {
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->gameObject()->AddComponent<CameraConfig>();
    t.Step();
    // The float comparison allows only a few units in the last place, so an exact 5/3 would not
    // pass for 1.6666.
    EXPECT_FLOAT_EQ(cam->aspect(), 1.6666f);
}

}  // namespace
