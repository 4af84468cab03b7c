#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ByNameFixtures.h"
#include "platform/runtime/EventList.h"
#include "platform/testing/TestWorld.h"

using namespace platform;
using namespace platform::testing;

namespace {

class EventLists : public ::testing::Test {
protected:
    void SetUp() override {
        target = GameObject::Create("Target");
        crate = target->AddComponent<Crate>();
    }
    TestWorld t{RegisterByNameTypes};
    GameObject* target = nullptr;
    Crate* crate = nullptr;
};

TEST_F(EventLists, DataListenersFirstThenCodeListeners) {
    EventList list;
    std::vector<std::string> order;
    list.AddListener([&] { order.push_back("code " + std::to_string(crate->opened)); });
    list.AddPersistentListener({Ref<Object>(target), "Test.Crate", "Open", false, {}});
    list.AddPersistentListener({Ref<Object>(crate), "", "Say", true, Variant(std::string("constant"))});
    list.Invoke();
    EXPECT_EQ(crate->opened, 1);
    EXPECT_EQ(crate->said, "constant");
    EXPECT_EQ(order, (std::vector<std::string>{"code 1"}));

    list.RemoveAllListeners();
    list.Invoke();
    EXPECT_EQ(crate->opened, 2) << "removing the code listeners keeps the data ones";
    EXPECT_EQ(order.size(), 1u);
}

TEST_F(EventLists, ValuesGoToListenersWithoutAConstant) {
    EventListOf<int> list;
    int seen = 0;
    auto id = list.AddListener([&](int v) { seen = v; });
    list.AddPersistentListener({Ref<Object>(target), "Test.Crate", "Hear", false, {}});
    list.AddPersistentListener({Ref<Object>(target), "Test.Crate", "Say", false, {}});  // int to text
    list.Invoke(7);
    EXPECT_EQ(crate->heard, 7);
    EXPECT_EQ(crate->said, "7");
    EXPECT_EQ(seen, 7);
    list.RemoveListener(id);
    list.Invoke(8);
    EXPECT_EQ(seen, 7);
    EXPECT_EQ(crate->heard, 8);
}

TEST_F(EventLists, MissingTargetsAreSkippedMissingComponentsAndMethodsLogged) {
    EventList list;
    GameObject* gone = GameObject::Create("Gone");
    list.AddPersistentListener({Ref<Object>(gone), "Test.Crate", "Open", false, {}});
    list.AddPersistentListener({Ref<Object>(target), "Test.Marker", "Open", false, {}});
    list.AddPersistentListener({Ref<Object>(target), "Test.Crate", "Shut", false, {}});
    list.AddPersistentListener({Ref<Object>(target), "Test.Crate", "Open", false, {}});
    Object::DestroyImmediate(gone);
    list.Invoke();
    EXPECT_EQ(crate->opened, 1) << "the others still run";
    EXPECT_EQ(t.log().Count(LogLevel::Error), 2u);
    EXPECT_TRUE(t.log().Contains("no component Test.Marker on Target", LogLevel::Error));
    EXPECT_TRUE(t.log().Contains("no method Shut", LogLevel::Error));
}

TEST_F(EventLists, ListenersAreNotGuarded) {
    EventList list;
    list.AddListener([] { throw std::runtime_error("listener boom"); });
    EXPECT_THROW(list.Invoke(), std::runtime_error);
}

TEST_F(EventLists, ObjectSwitchesCanBeBoundInData) {
    EventList list;
    GameObject* panel = GameObject::Create("Panel");
    list.AddPersistentListener({Ref<Object>(panel), "", "SetActive", true, Variant(false)});
    list.Invoke();
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
