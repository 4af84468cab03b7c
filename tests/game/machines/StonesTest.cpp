// The stones the digger moves: a pile goes two seconds after the scoop reaches it and the load
// shows in the shovel instead.

#include <gtest/gtest.h>

#include "game/machines/MachineFixture.h"
#include "game/machines/Stone.h"
#include "game/machines/Stone02.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;

namespace game_testing {
namespace {

// Builds a pile and a digger whose scoop is a trigger box, then moves the scoop by its local
// position and lets physics steps carry the contact to the stones. Build comes first in each test,
// because it fills the pointers the tests use. The pile is held by a Ref, which reads false once
// the object is destroyed.
class StonesTest : public MachineTest {
protected:
    // A pile of two stones at x = 0, and a digger whose scoop stands at x = `scoopX`.
    void Build(float scoopX) {
        pile = GameObject::Create("Pile");
        for (float x : {-0.4f, 0.4f}) {
            Transform* stone = Child(pile->transform(), "Stone", Vector3(x, 0.3f, 0));
            stone->gameObject()->AddComponent<BoxCollider>()->size(Vector3(0.5f, 0.5f, 0.5f));
            stone->gameObject()->AddComponent<Stone>();
        }
        GameObject* digger = GameObject::Create("Digger");
        loads = digger->AddComponent<Stone02>();
        loads->obj = Child(digger->transform(), "InShovel", Vector3::zero())->gameObject();
        scoop = Child(digger->transform(), "Scoop", Vector3(scoopX, 0.3f, 0));
        scoop->gameObject()->tag("sssh");
        // Kinematic, so gravity leaves the scoop where the test puts it.
        scoop->gameObject()->AddComponent<Rigidbody>()->isKinematic(true);
        auto* box = scoop->gameObject()->AddComponent<BoxCollider>();
        box->isTrigger(true);
        box->size(Vector3(1, 1, 1));
        Steps(1);
    }

    Ref<GameObject> pile;
    Stone02* loads = nullptr;
    Transform* scoop = nullptr;
};

TEST_F(StonesTest, ThePileGoesTwoSecondsAfterTheScoopReachesItAndTheLoadShows) {
    Build(5.0f);
    EXPECT_FALSE(loads->obj->activeSelf());
    Seconds(3.0f);
    EXPECT_TRUE(pile) << "out of reach";
    // The box is 1 wide, so it now spans x from -0.3 to 0.7 and overlaps both stones, which end at
    // -0.15 and begin at 0.15.
    scoop->localPosition(Vector3(0.2f, 0.3f, 0));
    Steps(2);
    Stone* stone = pile->GetComponentInChildren<Stone>();
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->ss.get(), loads) << "the digger's loads, found above the scoop";
    Seconds(1.8f);
    EXPECT_TRUE(pile);
    // 1.8 and 0.3 seconds after the contact steps bracket the two-second delay from both sides.
    Seconds(0.3f);
    EXPECT_FALSE(pile) << "the whole pile is gone";
    EXPECT_TRUE(loads->obj->activeSelf());
}

TEST_F(StonesTest, OnlyTheScoopTakesAPile) {
    Build(5.0f);
    // The same move as in the test above, so the tag alone makes the difference.
    scoop->gameObject()->tag("Untagged");
    scoop->localPosition(Vector3(0.2f, 0.3f, 0));
    Seconds(3.0f);
    EXPECT_TRUE(pile);
    EXPECT_FALSE(loads->obj->activeSelf());
}

}  // namespace
}  // namespace game_testing
