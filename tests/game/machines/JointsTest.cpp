// The direction-driven shovel and jib, the two buttons and the two sliders that drive them, and
// the small linkage pieces that pin and aim the machines' parts.

#include <gtest/gtest.h>

#include "core/TimeManager.h"
#include "game/machines/CollectOrOutRubbish.h"
#include "game/machines/ConnectingShaft_2.h"
#include "game/machines/CraneJib.h"
#include "game/machines/CraneJibControlSlider.h"
#include "game/machines/HydraulicArm_1.h"
#include "game/machines/HydraulicArm_2.h"
#include "game/machines/MachineFixture.h"
#include "game/machines/Pipeline01.h"
#include "game/machines/Shovels.h"
#include "game/machines/ShovelsControlSlider.h"
#include "game/machines/TelescopicShaft_1.h"
#include "game/machines/TelescopicShaft_2.h"
#include "platform/sprite2d/SpriteScrollbar.h"
#include "support/MathAssertions.h"

using namespace platform;
using testsupport::Near;

namespace game_testing {
namespace {

// Builds each joint or linkage piece as a bare object, sets its public fields, steps frames and
// compares the resulting transform with angles and positions worked out by hand. The buttons test
// also opens the display, because it checks the camera preset. Shovel() and Jib() hand back parts
// already tagged, so the sliders can find them without a reference. Angles are read through
// Signed, which folds an Euler reading from 180 up to below zero: 357.6 becomes -2.4, so a small
// backward turn compares as a small negative number.
float Signed(float a) { return a >= 180.0f ? a - 360.0f : a; }

class JointsTest : public MachineTest {
protected:
    // Rod2 and the pin are children of the shovel and move with it. Rod1 and the point it aims at
    // have no parent, so Rod1 can only reach the pin if the shovel's own code puts it there each
    // frame. The y of 90 lets a test see that turning about z leaves the other axis alone.
    Shovels* Shovel(float z = 0.0f) {
        GameObject* go = GameObject::Create("Shovel");
        go->tag("shovels");
        go->transform()->localEulerAngles(Vector3(0, 90, z));
        auto* s = go->AddComponent<Shovels>();
        s->connectingShaft_2 = Child(go->transform(), "Rod2", Vector3::zero());
        s->connectingShaft_1 = Child(nullptr, "Rod1", Vector3::zero());
        s->connectingShaft_1_Pos = Child(go->transform(), "Rod1Pin", Vector3(0, 0, 1));
        s->connectingShaft_1_lookat = Child(nullptr, "Rod1End", Vector3(3, 2, 0));
        return s;
    }
    CraneJib* Jib(float x = 0.0f) {
        GameObject* go = GameObject::Create("Jib");
        go->tag("cranejib");
        go->transform()->localEulerAngles(Vector3(x, 0, 0));
        return go->AddComponent<CraneJib>();
    }
    static float Z(const Component* c) { return Signed(c->transform()->localEulerAngles().z); }
    static float X(const Component* c) { return Signed(c->transform()->localEulerAngles().x); }
};

TEST_F(JointsTest, TheShovelTurnsByItsDirectionWithinItsLimitsDraggingItsLinkage) {
    Shovels* s = Shovel(0.0f);
    s->dir = 2;
    s->isActive = true;
    Seconds(1.0f);
    EXPECT_NEAR(Z(s), 4.0f, 1e-3f) << "speed 2 x dir 2 for a second";
    EXPECT_NEAR(s->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(Signed(s->connectingShaft_2->localEulerAngles().x), -2.4f, 1e-3f) << "the rod turns back by 0.6 of it";
    EXPECT_TRUE(Near(s->connectingShaft_1->position(), s->connectingShaft_1_Pos->position()));
    EXPECT_TRUE(Near(s->connectingShaft_1->forward(),
                     (s->connectingShaft_1_lookat->position() - s->connectingShaft_1->position()).normalized(), 1e-3f));
    // Unlimited, three more seconds at 4 degrees a second would reach 16. The rod's -6 is 0.6 of
    // the 10 degrees really turned, so it follows the limited angle and not the requested one.
    Seconds(3.0f);
    EXPECT_NEAR(Z(s), 10.0f, 1e-3f) << "held at the top limit";
    EXPECT_NEAR(Signed(s->connectingShaft_2->localEulerAngles().x), -6.0f, 1e-3f) << "the rod stops with it";
    s->isActive = false;
    // The direction is changed as well as the flag: still pushing upwards, the shovel would stay
    // at its limit whether or not isActive was respected.
    s->dir = -2;
    Seconds(1.0f);
    EXPECT_NEAR(Z(s), 10.0f, 1e-3f) << "an inactive shovel stays";
}

TEST_F(JointsTest, TheJibTurnsAboutItsXAxisWithinItsLimits) {
    CraneJib* j = Jib(5.0f);
    j->isActive = true;
    // At dir -1 the jib loses 1 degree a second: 5 becomes 3 after two seconds, and five more
    // would give -2, so the lower limit of 0 is what holds it.
    j->dir = -1;
    Seconds(2.0f);
    EXPECT_NEAR(X(j), 3.0f, 1e-3f);
    Seconds(5.0f);
    EXPECT_NEAR(X(j), 0.0f, 1e-3f);
    // 20 degrees in one second from 0 would overshoot, which shows the upper limit of 10 also
    // holds for a fast turn.
    j->dir = 20;
    Seconds(1.0f);
    EXPECT_NEAR(X(j), 10.0f, 1e-3f);
}

TEST_F(JointsTest, CollectStartsBothJointsAndOutStartsOnlyTheJib) {
    // Needed for the camera check: the display starts on Camera2, so reading Camera1 later shows
    // that the button switched it.
    OpenDisplay(3);
    GameObject* go = GameObject::Create("Buttons");
    auto* buttons = go->AddComponent<CollectOrOutRubbish>();
    buttons->shovels = Shovel();
    buttons->craneJib = Jib();
    // Pressed before anything has moved, this stores the shovel's direction without activating it,
    // while the jib starts at once.
    buttons->OutRubish();
    EXPECT_EQ(follow->cameraName, "Camera1");
    EXPECT_EQ(buttons->shovels->dir, 2);
    EXPECT_FALSE(buttons->shovels->isActive) << "the shovel's new direction waits until it moves";
    EXPECT_TRUE(buttons->craneJib->isActive);
    EXPECT_EQ(buttons->craneJib->dir, -1);
    buttons->CollectRubish();
    EXPECT_EQ(buttons->shovels->dir, -1);
    EXPECT_TRUE(buttons->shovels->isActive);
    EXPECT_EQ(buttons->craneJib->dir, -1);
    // The same call as the first one. The shovel keeps the active flag that CollectRubish set, so
    // this time the new direction takes effect immediately.
    buttons->OutRubish();
    EXPECT_EQ(buttons->shovels->dir, 2);
    EXPECT_TRUE(buttons->shovels->isActive) << "already moving: it now tips out";
}

// The shovel's slider: the angle follows 100 - range x value, starting from 0, at 35 degrees a
// second; the jib's follows 6.3 - range x value.
TEST_F(JointsTest, TheShovelSliderDrivesFromZeroAt35DegreesASecond) {
    // Standing at 60 in a range of 0 to 100, the shovel gives the slider a starting value of (100
    // - 60) / 100 = 0.4.
    Shovels* s = Shovel(60.0f);
    s->minRotation_z = 0.0f;
    s->maxRotation_z = 100.0f;
    GameObject* go = GameObject::Create("ShovelSlider");
    auto* bar = go->AddComponent<SpriteScrollbar>();
    auto* slider = go->AddComponent<ShovelsControlSlider>();
    Steps(1);
    EXPECT_EQ(slider->shovels.get(), s);
    EXPECT_FLOAT_EQ(slider->shovelsD_value, 100.0f);
    EXPECT_NEAR(bar->Value(), 0.4f, 1e-4f) << "the slider starts where the shovel stands";
    // One frame of 0.02 s at 35 degrees a second is 0.7 degrees, hence the tolerance of 1 around
    // zero.
    EXPECT_NEAR(Z(s), 0.0f, 1.0f) << "driving begins from 0";
    bar->Value(0.2f);  // target 80
    Seconds(1.0f);
    // One second of driving plus the 0.7 degrees of the first frame gives 35.7. The tolerance
    // allows about one frame more or less.
    EXPECT_NEAR(slider->temp03, 35.0f + 35.0f * 0.02f, 0.8f);
    EXPECT_NEAR(Z(s), slider->temp03, 1e-3f);
    TimeManager::scale(0.0f);
    const float held = Z(s);
    Seconds(1.0f);
    EXPECT_EQ(Z(s), held) << "stopped time stops the slider's joint";
    TimeManager::scale(1.0f);
    // Two more seconds could add 70 degrees to the 35.7, so the joint has to stop on its target of
    // 80 and not run past it.
    Seconds(2.0f);
    EXPECT_NEAR(Z(s), 80.0f, 1e-3f);
    // The rod counts from the 60 degrees the shovel was built at, not from the 0 where driving
    // begins: -0.6 x 20 = -12.
    EXPECT_NEAR(Signed(s->connectingShaft_2->localEulerAngles().x), -0.6f * (80.0f - 60.0f), 1e-2f)
        << "the linkage follows the shovel from where it stood";
}

TEST_F(JointsTest, TheJibSliderDrivesFromZeroAt35DegreesASecond) {
    CraneJib* j = Jib(2.0f);
    j->minRotation_x = 0.0f;
    j->maxRotation_x = 6.3f;
    GameObject* go = GameObject::Create("JibSlider");
    auto* bar = go->AddComponent<SpriteScrollbar>();
    auto* slider = go->AddComponent<CraneJibControlSlider>();
    Steps(1);
    EXPECT_EQ(slider->craneJib.get(), j);
    // The jib stands at 2, so the slider starts at (6.3 - 2) / 6.3, about 0.68.
    EXPECT_NEAR(bar->Value(), 4.3f / 6.3f, 1e-4f);
    bar->Value(0.0f);  // target 6.3
    Seconds(0.1f);
    EXPECT_NEAR(X(j), 3.5f + 0.7f, 0.8f);
    // Another 0.2 s is worth 7 degrees, enough to pass 6.3 from about 4.2, so this checks that the
    // jib stops there.
    Seconds(0.2f);
    EXPECT_NEAR(X(j), 6.3f, 1e-3f);
}

TEST_F(JointsTest, ASliderForAJointWithoutARangeStartsAtZeroInsteadOfDividingByIt) {
    Shovels* s = Shovel(5.0f);
    // With equal limits the range is 0, and the starting value would be (10 - 5) / 0. Standing at
    // 5 and not at 10 keeps the top of that fraction from being zero too.
    s->minRotation_z = s->maxRotation_z = 10.0f;
    GameObject* go = GameObject::Create("ShovelSlider");
    auto* bar = go->AddComponent<SpriteScrollbar>();
    go->AddComponent<ShovelsControlSlider>();
    Steps(1);
    EXPECT_EQ(bar->Value(), 0.0f);
}

TEST_F(JointsTest, ASliderWithoutItsJointIsLogged) {
    // No shovel is created here, so the tag lookup has nothing to find. The later frames run with
    // the joint still absent.
    GameObject::Create("ShovelSlider")->AddComponent<ShovelsControlSlider>();
    Steps(3);
    EXPECT_TRUE(t.log().Contains("No object tagged \"shovels\"", LogLevel::Error));
}

TEST_F(JointsTest, LinkagePiecesPinAimAndCopyEveryFrame) {
    Transform* jib = Child(nullptr, "Jib", Vector3(0, 2, 0), Vector3(20, 0, 0));
    // Hung 3 units ahead of the jib's origin, the pin swings when the jib tilts, which gives the
    // pieces aimed at it something to follow.
    Transform* pin = Child(jib, "Pin", Vector3(0, 0, 3));
    Transform* anchor = Child(nullptr, "Anchor", Vector3(1, 0, 0));

    auto* arm1 = Child(nullptr, "Arm1", Vector3::zero())->gameObject()->AddComponent<HydraulicArm_1>();
    arm1->hydraulicArm_1Pos = pin;
    auto* arm2 = Child(nullptr, "Arm2", Vector3::zero())->gameObject()->AddComponent<HydraulicArm_2>();
    arm2->craneJib = jib;
    auto* shaft1 = Child(nullptr, "Shaft1", Vector3::zero())->gameObject()->AddComponent<TelescopicShaft_1>();
    // This is the only link made between the two pieces. The arm is given a position to pin to but
    // nothing to aim at, yet both are expected to end up facing each other.
    shaft1->hydraulicArm_1 = arm1->transform();
    shaft1->telescopicShaft_1Pos = anchor;
    auto* shaft2 = Child(nullptr, "Shaft2", Vector3::zero())->gameObject()->AddComponent<TelescopicShaft_2>();
    shaft2->postion = anchor;
    shaft2->lookatTarget = pin;
    shaft2->offset = Vector3(0, 0, 30);
    auto* follow2 = Child(nullptr, "Follow", Vector3::zero())->gameObject()->AddComponent<ConnectingShaft_2>();
    follow2->aa = follow2->gameObject();
    follow2->bb = pin->gameObject();
    Steps(2);
    // Tilting the jib after the pieces have settled separates following every frame from placing
    // once at the start: a piece set only once would still match the old 20 degrees.
    jib->localEulerAngles(Vector3(35, 0, 0));
    Steps(2);

    auto towards = [](Transform* from, Transform* to) { return (to->position() - from->position()).normalized(); };
    EXPECT_TRUE(Near(arm1->transform()->position(), pin->position()));
    EXPECT_TRUE(Near(arm2->transform()->localEulerAngles(), Vector3(35, 0, 0), 1e-3f));
    EXPECT_TRUE(Near(shaft1->transform()->position(), anchor->position()));
    EXPECT_TRUE(Near(shaft1->transform()->forward(), towards(shaft1->transform(), arm1->transform()), 1e-3f));
    EXPECT_TRUE(Near(arm1->transform()->forward(), towards(arm1->transform(), shaft1->transform()), 1e-3f));
    EXPECT_TRUE(Near(shaft2->transform()->position(), anchor->position()));
    EXPECT_TRUE(Near(shaft2->transform()->forward(), towards(shaft2->transform(), pin), 1e-3f)) << "the offset turns about forward";
    // The z offset is a roll about the aiming axis, so it shows up as 30 degrees here without
    // disturbing the direction checked above.
    EXPECT_NEAR(shaft2->transform()->localEulerAngles().z, 30.0f, 1e-2f);
    EXPECT_TRUE(Near(follow2->transform()->position(), pin->position()));
}

TEST_F(JointsTest, TheHoseStretchesWithTheDistanceToItsEndPiece) {
    GameObject* hose = Child(nullptr, "Hose", Vector3::zero())->gameObject();
    hose->SetActive(false);  // its references are set before it wakes, as a template's are
    GameObject* end = Child(nullptr, "End", Vector3(0, 0, 2))->gameObject();
    GameObject* endPos = Child(nullptr, "EndPos", Vector3(0, 0, 2))->gameObject();
    auto* pipe = hose->AddComponent<Pipeline01>();
    pipe->petroleumPipeline = end;
    pipe->petroleumPipelinePos = endPos;
    hose->SetActive(true);
    Steps(1);
    // The starting distance from the hose to End is kept as the length that later stretching is
    // measured against.
    EXPECT_FLOAT_EQ(pipe->dis, 2.0f);
    // The end piece is now 5 units away (3, 4, 5), so the z scale becomes 5 / 2 = 2.5 and forward
    // becomes (0, 3, 4) / 5 = (0, 0.6, 0.8).
    endPos->transform()->position(Vector3(0, 3, 4));
    Steps(2);
    EXPECT_TRUE(Near(end->transform()->position(), Vector3(0, 3, 4)));
    EXPECT_TRUE(Near(hose->transform()->localScale(), Vector3(1, -1, 2.5f), 1e-3f));
    EXPECT_TRUE(Near(hose->transform()->forward(), Vector3(0, 0.6f, 0.8f), 1e-3f));
    EXPECT_NEAR(end->transform()->localEulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(JointsTest, AHoseWithNoLengthAtTheStartKeepsItsLength) {
    GameObject* hose = Child(nullptr, "Hose", Vector3::zero())->gameObject();
    hose->SetActive(false);  // its references are set before it wakes, as a template's are
    // End sits exactly on the hose, so the starting length is 0 and the stretch ratio would divide
    // by it. The z scale is expected to stay 1, with a message in the log, even though EndPos is 2
    // units away.
    GameObject* end = Child(nullptr, "End", Vector3::zero())->gameObject();
    GameObject* endPos = Child(nullptr, "EndPos", Vector3(0, 0, 2))->gameObject();
    auto* pipe = hose->AddComponent<Pipeline01>();
    pipe->petroleumPipeline = end;
    pipe->petroleumPipelinePos = endPos;
    hose->SetActive(true);
    Steps(3);
    EXPECT_TRUE(Near(hose->transform()->localScale(), Vector3(1, -1, 1)));
    EXPECT_TRUE(t.log().Contains("no length at the start"));
}

}  // namespace
}  // namespace game_testing
