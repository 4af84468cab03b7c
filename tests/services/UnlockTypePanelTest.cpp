#include "services/UnlockTypePanel.h"

#include <gtest/gtest.h>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/testing/TestWorld.h"

using namespace platform;

namespace {

// Counts how often its object is switched on and off.
class Switches : public Behaviour {
    PLATFORM_OBJECT_NAMED(Switches, Behaviour, "Test.Switches")
public:
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

TEST(UnlockTypePanel, ToggleChangesOnlyTheLiveObjectsInTheOtherState) {
    platform::testing::TestWorld t;
    GameObject* off = GameObject::Create("Off");
    auto* offSwitch = off->AddComponent<Switches>();
    off->SetActive(false);
    GameObject* on = GameObject::Create("On");
    auto* onSwitch = on->AddComponent<Switches>();
    GameObject* gone = GameObject::Create("Gone");
    std::vector<Ref<GameObject>> list{off, gone, on, nullptr};
    Object::DestroyImmediate(gone);

    UnlockTypePanel::ToggleOjectActive(static_cast<const std::vector<Ref<GameObject>>*>(nullptr), true);
    UnlockTypePanel::ToggleOjectActive(list, true);
    EXPECT_TRUE(off->activeSelf());
    EXPECT_EQ(offSwitch->enables, 2);
    EXPECT_EQ(onSwitch->enables, 1) << "already on: not touched";
    EXPECT_EQ(onSwitch->disables, 0);

    UnlockTypePanel::ToggleOjectActive(std::vector<Ref<Switches>>{onSwitch}, false);
    EXPECT_FALSE(on->activeSelf());
}

}  // namespace
