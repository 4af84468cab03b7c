// Keyboard control of the jib and the shovel: each key drives its joint while held, and of
// two keys of a pair changed in one frame, the later step's wins.

#include <gtest/gtest.h>

#include "devtools/ControllerLoader.h"
#include "devtools/DevToolsTypes.h"
#include "platform/device/InputTesting.h"
#include "platform/runtime/GameObject.h"
#include "platform/testing/TestWorld.h"

using namespace platform;

namespace {

// Runs the key loader against a bare jib and shovel in a small test world. Members are built in
// declaration order, so the world exists before the objects, and both joints exist before the
// lambda hands them to the loader. Each test sets key states through Tap, steps a frame so that
// the loader sees them, and then reads dir and isActive from the joints.
class ControllerLoaderTest : public ::testing::Test {
protected:
    platform::testing::TestWorld t{RegisterDevToolsTypes};
    CraneJib* jib = GameObject::Create("Jib")->AddComponent<CraneJib>();
    Shovels* shovel = GameObject::Create("Shovel")->AddComponent<Shovels>();
    ControllerLoader* keys = [this] {
        auto* c = GameObject::Create("Keys")->AddComponent<ControllerLoader>();
        c->craneJib = jib;
        c->shovels = shovel;
        return c;
    }();
    void Tap(KeyCode key, bool down) {
        down ? platform::testing::PressKey(key) : platform::testing::ReleaseKey(key);
    }
};

TEST_F(ControllerLoaderTest, EachKeyDrivesItsJointWhileHeld) {
    Tap(KeyCode::R, true);
    Tap(KeyCode::G, true);
    t.Step();
    EXPECT_EQ(jib->dir, -1);
    EXPECT_TRUE(jib->isActive);
    EXPECT_EQ(shovel->dir, 1);
    EXPECT_TRUE(shovel->isActive);
    Tap(KeyCode::R, false);
    t.Step();
    EXPECT_EQ(jib->dir, 0);
    EXPECT_FALSE(jib->isActive);
    EXPECT_TRUE(shovel->isActive) << "the shovel's key is still held";
}

TEST_F(ControllerLoaderTest, OfTwoKeysChangedInOneFrameTheLaterStepWins) {
    Tap(KeyCode::R, true);
    t.Step();
    Tap(KeyCode::R, false);
    Tap(KeyCode::F, true);
    t.Step();
    EXPECT_EQ(jib->dir, 1) << "F comes after R";
    EXPECT_TRUE(jib->isActive);
    // T is held for one frame so that the next can carry three changes at once: T and F go up
    // while G goes down. T's release must not undo G's press.
    Tap(KeyCode::T, true);
    t.Step();
    Tap(KeyCode::T, false);
    Tap(KeyCode::F, false);
    Tap(KeyCode::G, true);
    t.Step();
    EXPECT_EQ(shovel->dir, 1);
    EXPECT_FALSE(jib->isActive);
}

}  // namespace
