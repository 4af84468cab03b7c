// The on-screen steering wheel, held and turned by injected touches through an interface camera.

#include <cmath>
#include <string>

#include "game/GameFixture.h"
#include "game/flow/MyGameManager.h"
#include "game/vehicle/PanCtrl.h"
#include "platform/base/Mathf.h"
#include "platform/device/InputTesting.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Time.h"
#include "platform/sprite2d/SimpleSprite.h"
#include "platform/sprite2d/SpriteCollection.h"

using namespace platform;
using game_testing::GameTest;
namespace input = platform::testing;

namespace {

// An 800 x 480 screen, 100 pixels to the unit; the wheel's centre is at pixel (200, 140) and its
// collider 80 pixels either way.
class Wheel : public GameTest {
protected:
    Wheel() {
        input::SetScreenSize(800, 480);
        // An orthographic size of 2.4 is half the view's height, so 4.8 units fill 480 pixels. The
        // wheel at (-2, -1) then lies 200 pixels left of and 100 below the middle (400, 240),
        // which is pixel (200, 140).
        auto* cam = GameObject::Create("UICamera")->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 2.4f;
        cam->transform()->position(Vector3(0, 0, -10));
        GameObject* go = GameObject::Create("Pan");
        go->transform()->position(Vector3(-2, -1, 0));
        go->AddComponent<BoxCollider>()->size(Vector3(1.6f, 1.6f, 0.2f));
        sprite = go->AddComponent<SimpleSprite>();
        sprite->SetSprite(SpriteCollection::Load("Sprites/Common/Common"), "White");
        pan = go->AddComponent<PanCtrl>();
        pan->UIcamera = cam;
        // One frame runs before each test, so the wheel has already had its first update when the
        // test body begins.
        t.Step();
    }
    // A point `degrees` counter-clockwise from the right of the centre, 60 pixels out.
    static Vector2 At(float degrees, float radius = 60.0f) {
        // Zero degrees is pixel (260, 140) and 90 degrees is (200, 200), since pixel y grows
        // upwards. The default 60 pixels stay inside the collider's 80 at every angle.
        const float r = degrees * Mathf::Deg2Rad;
        return Vector2(200.0f + std::cos(r) * radius, 140.0f + std::sin(r) * radius);
    }
    // The frame after the touch lets the wheel see the finger land before any move arrives.
    void Grab(float degrees, int finger = 1) {
        input::TouchBegin(finger, At(degrees));
        t.Step();
    }
    // The finger goes round in steps of `step` degrees (negative: clockwise), a frame each.
    void Sweep(float from, float to, float step, int finger = 1) {
        // The sign of step must match the direction from `from` to `to`, because fabs hides a
        // mismatch and the finger would go the wrong way. Rounding stops a quotient just under a
        // whole number from losing a move; 45 to -225 by -15 gives 18 moves.
        const int n = static_cast<int>(std::lround(std::fabs((to - from) / step)));
        for (int i = 1; i <= n; ++i) {
            input::TouchMove(finger, At(from + step * static_cast<float>(i)));
            t.Step();
        }
    }
    MyGameManager* gm = MyGameManager::GetInstance();
    PanCtrl* pan = nullptr;
    SimpleSprite* sprite = nullptr;
};

TEST_F(Wheel, RestsHalfSeeThroughUntilHeld) {
    EXPECT_FALSE(pan->isHeld());
    EXPECT_FLOAT_EQ(sprite->color().a, 0.6f);
    EXPECT_TRUE(gm->SliderTouchIsActive);
}

TEST_F(Wheel, OnlyAFingerThatLandsOnItHoldsIt) {
    input::TouchBegin(1, Vector2(600, 400));
    t.Step();
    EXPECT_FALSE(pan->isHeld()) << "a touch elsewhere";
    // This point lies on the wheel, but the finger began elsewhere, so where a touch starts
    // decides the hold and not where it is now.
    input::TouchMove(1, At(0));
    t.Step();
    EXPECT_FALSE(pan->isHeld()) << "a finger that slides onto the wheel";
    input::TouchBegin(2, At(30));
    t.Step();
    EXPECT_TRUE(pan->isHeld()) << "a finger that lands on it";
    EXPECT_FLOAT_EQ(sprite->color().a, 1.0f);
    EXPECT_FALSE(gm->SliderTouchIsActive) << "no camera drag while the wheel is held";
    // Finger 2 holds the wheel while finger 1 moves across it, so an angle other than zero would
    // mean the wrong finger is being followed.
    Sweep(30, 60, 10, 1);
    EXPECT_NEAR(pan->angle, 0.0f, 1e-3f) << "the other finger does not turn it";
}

// The angles are not wrapped to one turn, so `to` minus `from` is the signed turn the wheel should
// show, even beyond half a circle.
struct ArcCase {
    const char* name;
    float from, to, step;
};

class Arcs : public Wheel, public ::testing::WithParamInterface<ArcCase> {};

// Counter-clockwise is positive, whichever part of the wheel the finger crosses.
TEST_P(Arcs, TurnByTheAngleTheFingerSweeps) {
    const ArcCase& c = GetParam();
    Grab(c.from);
    Sweep(c.from, c.to, c.step);
    EXPECT_NEAR(pan->angle, c.to - c.from, 0.5f);
    // Quaternion::Angle compares orientations only, so turns of -270 and 90 look the same to it.
    // The check on pan->angle is the one that tells them apart.
    EXPECT_LT(Quaternion::Angle(pan->transform()->localRotation(), Quaternion::Euler(0, 0, c.to - c.from)), 0.5f)
        << "the wheel's picture turns with it";
}

// Going from 170 to 190 crosses the left side, where an angle taken with atan2 jumps from 180 to
// -180, and must still count as +20. The sweep from 45 to -225 must add up to -270, not to the
// shorter way round.
INSTANTIATE_TEST_SUITE_P(Paths, Arcs,
                         ::testing::Values(ArcCase{"QuarterTurnLeft", 0, 90, 10}, ArcCase{"QuarterTurnRight", 0, -90, -10},
                                           ArcCase{"OverTheTopLeft", 80, 100, 5}, ArcCase{"OverTheTopRight", 100, 80, -5},
                                           ArcCase{"UnderTheBottomLeft", 260, 280, 5}, ArcCase{"AcrossTheLeftSide", 170, 190, 5},
                                           ArcCase{"ThreeQuartersRight", 45, -225, -15}),
                         [](const ::testing::TestParamInfo<ArcCase>& info) { return std::string(info.param.name); });

TEST_F(Wheel, StopsAtItsLargestAngleEitherWay) {
    Grab(0);
    // The finger goes one and a half times round, 180 degrees further than the wheel can follow.
    Sweep(0, 540, 15);
    EXPECT_FLOAT_EQ(pan->angle, 360.0f);
    Sweep(540, 450, -15);
    // The extra 180 degrees are not remembered: 90 degrees back from the stop gives 360 - 90 =
    // 270.
    EXPECT_NEAR(pan->angle, 270.0f, 0.5f) << "turning back starts at once from the stop";
    // These 900 degrees clockwise would carry the wheel from 270 to -630, so it must stop at -360.
    Sweep(450, -450, -15);
    EXPECT_FLOAT_EQ(pan->angle, -360.0f);
}

class LetsGo : public Wheel, public ::testing::WithParamInterface<const char*> {};

TEST_P(LetsGo, WhenItsFingerLiftsIsCancelledOrIsGone) {
    const std::string how = GetParam();
    Grab(0);
    Sweep(0, 90, 10);
    ASSERT_TRUE(pan->isHeld());
    if (how == "Lifted") {
        input::TouchEnd(1, At(90));
    } else if (how == "Cancelled") {
        input::TouchCancel(1, At(90));
    } else {
        // The finger lifts while the level is paused, so the wheel never sees it end.
        gm->isPause = true;
        t.Step();
        input::TouchEnd(1, At(90));
        // The finger is already gone when play resumes, so the wheel has to let go because its
        // finger is missing, without having seen the touch end.
        t.StepFrames(2);
        gm->isPause = false;
    }
    t.Step();
    EXPECT_FALSE(pan->isHeld());
    EXPECT_FLOAT_EQ(sprite->color().a, 0.6f);
    EXPECT_TRUE(gm->SliderTouchIsActive);
    // The reading is taken after the frame in which the wheel lets go, so the drop that follows
    // comes from the spring and not from the finger.
    const float released = pan->angle;
    t.StepSeconds(0.2f);
    EXPECT_LT(pan->angle, released) << "springing back";
}

INSTANTIATE_TEST_SUITE_P(Release, LetsGo, ::testing::Values("Lifted", "Cancelled", "GoneWhilePaused"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(Wheel, SpringsBackOnRealTimeWhilePlayIsStopped) {
    // No finger is down, so the angle can be written directly and the spring acts on it from the
    // next frame: 90 - 50 = 40 after one second.
    pan->angle = 90.0f;
    Time::timeScale(0.0f);
    t.StepSeconds(1.0f);
    EXPECT_NEAR(pan->angle, 40.0f, 1.0f) << "50 degrees a second of real time";
}

TEST_F(Wheel, AnEndedLevelRecentresEvenAHeldWheel) {
    Grab(0);
    Sweep(0, 90, 10);
    gm->isLose = true;
    // The flag is cleared by hand so that the last check would notice the wheel setting it back to
    // true, as it does on an ordinary release.
    gm->SliderTouchIsActive = false;
    t.StepSeconds(1.0f);
    EXPECT_NEAR(pan->angle, 40.0f, 1.5f);
    EXPECT_FALSE(gm->SliderTouchIsActive) << "the slider flag is left alone then";
}

struct RestCase {
    const char* name;
    float released;
    float min, max;
};

class SpringBack : public Wheel, public ::testing::WithParamInterface<RestCase> {};

// From the right it returns to the centre; from the left it stops short by under a degree.
TEST_P(SpringBack, ComesToRestNearTheCentre) {
    pan->angle = GetParam().released;
    // Two seconds at 50 degrees a second cover 100 degrees, more than the 60 of the farthest case,
    // so every case has come to rest by then.
    t.StepSeconds(2.0f);
    EXPECT_GE(pan->angle, GetParam().min);
    EXPECT_LE(pan->angle, GetParam().max);
}

// Equal bounds ask for an exact value: 0.5 must arrive at 0, while -0.5 must not move at all.
// FarLeft only has to end within the last degree.
INSTANTIATE_TEST_SUITE_P(Released, SpringBack,
                         ::testing::Values(RestCase{"HalfADegreeRight", 0.5f, 0, 0}, RestCase{"HalfADegreeLeft", -0.5f, -0.5f, -0.5f},
                                           RestCase{"FarRight", 60, 0, 0}, RestCase{"FarLeft", -60, -0.999f, 0}),
                         [](const ::testing::TestParamInfo<RestCase>& info) { return std::string(info.param.name); });

}  // namespace
