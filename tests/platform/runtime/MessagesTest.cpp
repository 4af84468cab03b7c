/*
 * Checks how messages sent by method name reach the components of an object: which receivers hear
 * them, in what order, how an argument is converted, and what is logged when it cannot be
 * delivered. Handlers append a line to one global list, so a test sends first and then compares
 * the whole list, order included. The names are looked up in the type registry, and the fixture
 * therefore hands its world a function that registers the listener types.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Messages.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/testing/TestWorld.h"

using namespace platform;
using platform::testing::TestWorld;

namespace {

std::vector<std::string> g_heard;

class Listener : public Behaviour {
    PLATFORM_OBJECT_NAMED(Listener, Behaviour, "MessageListener")
public:
    std::string label = "l";
    std::function<void()> onPing;
    void Ping() {
        g_heard.push_back(label + ".Ping");
        if (onPing) onPing();
    }
    // Writes tenths as a whole number, so 2.0f becomes "Amount 20" and the expected text does not
    // depend on how floats are printed.
    void Amount(float v) { g_heard.push_back(label + ".Amount " + std::to_string(static_cast<int>(v * 10))); }
    void Who(GameObject* go) { g_heard.push_back(label + ".Who " + (go ? go->name() : "none")); }
};

// Answers to the same name with its own method; proves lookup is by the receiver's type.
class OtherListener : public Behaviour {
    PLATFORM_OBJECT_NAMED(OtherListener, Behaviour, "OtherMessageListener")
public:
    void Ping() { g_heard.push_back("other.Ping"); }
};

void RegisterMessageTypes() {
    // A new world is made for every test, but the registry is reached through one shared instance;
    // the flag makes repeated calls harmless by registering the types once.
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = TypeRegistry::Instance();
    r.Type<Listener>().Method("Ping", &Listener::Ping).Method("Amount", &Listener::Amount).Method("Who", &Listener::Who);
    r.Type<OtherListener>().Method("Ping", &OtherListener::Ping);
}

class Messages : public ::testing::Test {
protected:
    // The list outlives a test, so leftovers from the one before would break the comparisons.
    void SetUp() override { g_heard.clear(); }
    Listener* Add(GameObject* go, const char* label) {
        auto* l = go->AddComponent<Listener>();
        l->label = label;
        return l;
    }
    TestWorld t{RegisterMessageTypes};
};

TEST_F(Messages, EveryComponentWithTheMethodHearsInOrderDisabledOnesToo) {
    GameObject* go = GameObject::Create("target");
    Add(go, "a")->enabled(false);
    go->AddComponent<OtherListener>();
    Add(go, "b");
    // A listener on another object, there to show that the message does not spread beyond its
    // target.
    Add(GameObject::Create("elsewhere"), "x");
    EXPECT_TRUE(SendMessage(go, "Ping"));
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a.Ping", "other.Ping", "b.Ping"}));
}

TEST_F(Messages, TheArgumentIsConvertedToWhatTheMethodTakes) {
    GameObject* go = GameObject::Create("target");
    Add(go, "a");
    SendMessage(go, "Amount", Variant(2));         // int to float
    SendMessage(go, "Who", ObjectArg(go));         // an object
    SendMessage(go, "Ping", Variant(5));           // a method without argument ignores it
    SendMessage(go, "Amount");                     // needs one: refused
    SendMessage(go, "Amount", Variant("text"));    // does not convert: refused
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a.Amount 20", "a.Who target", "a.Ping"}));
    // Two errors for two refusals: the missing argument and the text. The surplus argument to Ping
    // must not add a third.
    EXPECT_EQ(t.log().Count(LogLevel::Error), 2u);
}

TEST_F(Messages, ReceiverRequiredOnlyWhenAsked) {
    GameObject* go = GameObject::Create("target");
    EXPECT_FALSE(SendMessage(go, "Ping"));
    EXPECT_EQ(t.log().Count(LogLevel::Error), 0u) << "no receiver required by default";
    // The return value is false with or without the option; what the option adds is the logged
    // error.
    EXPECT_FALSE(SendMessage(go, "Ping", SendMessageOptions::RequireReceiver));
    EXPECT_TRUE(t.log().Contains("SendMessage Ping has no receiver!", LogLevel::Error));
}

TEST_F(Messages, ReachOfEachForm) {
    // root > mid > leaf, and mid > sleeper (inactive)
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", root->transform());
    GameObject* leaf = GameObject::Create("leaf", mid->transform());
    GameObject* sleeper = GameObject::Create("sleeper", mid->transform());
    Add(root, "root");
    Add(mid, "mid");
    Add(leaf, "leaf");
    Add(sleeper, "sleeper");
    // Deactivated after its listener is added, so the component is present and its silence can
    // come only from the inactive object.
    sleeper->SetActive(false);

    struct Case {
        const char* what;
        std::function<void()> send;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"to one object", [&] { SendMessage(mid, "Ping"); }, {"mid.Ping"}},
        {"upwards", [&] { SendMessageUpwards(leaf, "Ping"); }, {"leaf.Ping", "mid.Ping", "root.Ping"}},
        {"broadcast skips inactive objects", [&] { BroadcastMessage(root, "Ping"); }, {"root.Ping", "mid.Ping", "leaf.Ping"}},
        {"an inactive object hears nothing", [&] { SendMessage(sleeper, "Ping"); }, {}},
        {"from a behaviour", [&] { leaf->GetComponent<Listener>()->SendMessageUpwards("Ping"); }, {"leaf.Ping", "mid.Ping", "root.Ping"}},
    };
    for (const Case& c : cases) {
        // The cases share one hierarchy and one list, so each starts from an empty list.
        g_heard.clear();
        c.send();
        EXPECT_EQ(g_heard, c.heard) << c.what;
    }
}

// The first receiver removes the second while the message is still being delivered. The sender
// must notice this before calling b, as its pointer no longer leads to a live component.
TEST_F(Messages, AReceiverMayDestroyTheOthersOnTheObject) {
    GameObject* go = GameObject::Create("target");
    Listener* a = Add(go, "a");
    Listener* b = Add(go, "b");
    // Ping records its line before it runs this callback, so "a.Ping" is in the list even though
    // the callback then changes the object's components.
    a->onPing = [b] { Object::DestroyImmediate(b); };
    SendMessage(go, "Ping");
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a.Ping"}));
}

}  // namespace
