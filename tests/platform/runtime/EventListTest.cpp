/*
 * Exercises event lists that hold two kinds of listener: data entries naming a target, component
 * type and method, and C++ callbacks. Invoke works through the data entries first, finding each
 * method by name, then runs the callbacks. Callbacks may have an owner, whose destruction retires
 * them. The later tests destroy owners, or the object holding the list, from inside a running
 * Invoke, where continuing blindly would touch freed memory.
 */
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
    // Records the value of opened at the moment it runs. Though added first, it must see 1, which
    // proves that the data listener's Open came before it.
    list.AddListener([&] { order.push_back("code " + std::to_string(crate->opened)); });
    // The fields are target, component type name, method, whether a constant is passed, and the
    // constant. With a GameObject as target, the type name picks the component to call.
    list.AddPersistentListener({Ref<Object>(target), "Test.Crate", "Open", false, {}});
    // Here the target is the component itself, so the type name stays empty.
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
    // The returned id is the handle for RemoveListener, since two lambdas can't be compared.
    auto id = list.AddListener([&](int v) { seen = v; });
    list.AddPersistentListener({Ref<Object>(target), "Test.Crate", "Hear", false, {}});
    list.AddPersistentListener({Ref<Object>(target), "Test.Crate", "Say", false, {}});  // int to text
    list.Invoke(7);
    EXPECT_EQ(crate->heard, 7);
    EXPECT_EQ(crate->said, "7");
    EXPECT_EQ(seen, 7);
    // After this, Invoke(8) still reaches the data listeners, so heard becomes 8 while seen stays
    // at 7.
    list.RemoveListener(id);
    list.Invoke(8);
    EXPECT_EQ(seen, 7);
    EXPECT_EQ(crate->heard, 8);
}

TEST_F(EventLists, MissingTargetsAreSkippedMissingComponentsAndMethodsLogged) {
    EventList list;
    GameObject* gone = GameObject::Create("Gone");
    // Of the four entries, the destroyed target is passed over silently, Test.Marker and Shut log
    // one error each, and the last entry runs: two errors and one Open.
    list.AddPersistentListener({Ref<Object>(gone), "Test.Crate", "Open", false, {}});
    list.AddPersistentListener({Ref<Object>(target), "Test.Marker", "Open", false, {}});
    list.AddPersistentListener({Ref<Object>(target), "Test.Crate", "Shut", false, {}});
    list.AddPersistentListener({Ref<Object>(target), "Test.Crate", "Open", false, {}});
    // Destroyed after the entry was added, so the target has to be checked at Invoke time.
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
    // The exception travels out through Invoke to whoever called it; a caller that must go on has
    // to catch it.
    EXPECT_THROW(list.Invoke(), std::runtime_error);
}

// Listeners owned by a component: a lambda that captured it never runs once it is gone.
TEST_F(EventLists, OwnedListenersDieWithTheirOwner) {
    Event<int> event;
    Crate* listener = GameObject::Create("Listener")->AddComponent<Crate>();
    int seen = 0;
    // The first argument is the owner. The lambda holds a raw pointer to it, so the event has to
    // check the owner before each call.
    event.Add(listener, [listener](int v) { listener->heard = v; });
    event.Add([&](int v) { seen = v; });
    event.Raise(1);
    EXPECT_EQ(listener->heard, 1);
    EXPECT_EQ(event.Count(), 2u);

    Object::DestroyImmediate(listener->gameObject());
    event.Raise(2);  // would write into the freed component
    EXPECT_EQ(seen, 2) << "owner-less listeners stay";
    EXPECT_EQ(event.Count(), 1u) << "the dead owner's listener is dropped";

    // Add answers 0, meaning nothing was added, for a null callback, a destroyed owner and a null
    // owner alike.
    EXPECT_EQ(event.Add(crate, nullptr), 0u);
    Object asset("asset");  // destroyed, but its memory stays with whoever holds it
    Object::DestroyImmediate(&asset);
    EXPECT_EQ(event.Add(&asset, [](int) { FAIL() << "added for a destroyed owner"; }), 0u);
    EXPECT_EQ(event.Add(nullptr, [](int) {}), 0u);
    EXPECT_TRUE(t.log().Contains("no owner", LogLevel::Error));
    // Had the listener for the destroyed owner been stored after all, its FAIL() would fire here.
    event.Raise(3);
}

TEST_F(EventLists, AnOwnerDestroyedDuringARaiseIsNotCalledAfterwards) {
    EventList list;
    Crate* later = GameObject::Create("Later")->AddComponent<Crate>();
    // The first listener kills the owner of the second while the list is being walked. Checking
    // owners once before the walk would not be enough: the second lambda would then increment a
    // freed crate.
    list.AddListener(crate, [&] { Object::DestroyImmediate(later->gameObject()); });
    list.AddListener(later, [later] { ++later->opened; });
    list.Invoke();
    EXPECT_EQ(list.listenerCount(), 1u);
}

// A listener that destroys the object holding the list (a button destroyed by its own click):
// the rest of the list must not be read from freed memory.
struct HolderCase {
    // Becomes the last part of the generated test name, so it must be unique and use characters
    // valid in an identifier.
    const char* name;
    bool byDataListener;
};

// Takes the world, target and crate from EventLists and adds the choice of which kind of listener
// does the destroying.
class ListHolderDestroyed : public EventLists, public ::testing::WithParamInterface<HolderCase> {};

TEST_P(ListHolderDestroyed, TheInvokeStopsThere) {
    GameObject* holderObject = GameObject::Create("Holder");
    Crate* holder = holderObject->AddComponent<Crate>();
    GameObject* doomed = holderObject;
    // Kept on the stack, because the holder and its lists are gone by the time it is checked.
    int after = 0;
    if (GetParam().byDataListener) {
        // The data listener wakes a relay crate, whose Awake destroys the holder.
        GameObject* relayObject = GameObject::Create("Relay");
        // Inactive before the crate is added, so that Awake waits for the data listener's
        // SetActive(true) instead of running inside AddComponent.
        relayObject->SetActive(false);
        Crate* relay = relayObject->AddComponent<Crate>();
        // Set only now, after the holder's own crate has been added, so it can't fire for that
        // one. The hook is static and fires for whichever crate wakes next.
        Crate::awakeHook = [&](Crate&) { Object::DestroyImmediate(doomed); };
        // Invoke calls SetActive(true), the relay's Awake runs the hook, and the holder dies
        // together with the onOpen list being walked. The Open entry and the callback after it
        // must not be reached.
        holder->onOpen.AddPersistentListener({Ref<Object>(relayObject), "", "SetActive", true, Variant(true)});
        holder->onOpen.AddPersistentListener({Ref<Object>(relay), "", "Open", false, {}});
        holder->onOpen.AddListener([&] { ++after; });
        holder->onOpen.Invoke();
        // The hook refers to locals of this test, so it must not outlive them.
        Crate::awakeHook = nullptr;
        EXPECT_EQ(relay->opened, 0) << "the second data listener is not read";
        EXPECT_EQ(after, 0);
    } else {
        holder->onCount.AddListener([&](int) { Object::DestroyImmediate(doomed); });
        holder->onCount.AddListener([&](int) { ++after; });
        holder->onCount.Invoke(5);
        EXPECT_EQ(after, 0);
    }
    EXPECT_FALSE(Object::IsAlive(GameObject::Find("Holder")));
}

INSTANTIATE_TEST_SUITE_P(EventLists, ListHolderDestroyed,
                         ::testing::Values(HolderCase{"ByADataListener", true}, HolderCase{"ByACodeListener", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventLists, ObjectSwitchesCanBeBoundInData) {
    EventList list;
    GameObject* panel = GameObject::Create("Panel");
    // An empty type name with a GameObject target looks the method up on the object itself, here
    // with the constant false.
    list.AddPersistentListener({Ref<Object>(panel), "", "SetActive", true, Variant(false)});
    list.Invoke();
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
