// Destroy callbacks that destroy, create and move things: every component still gets OnDisable and
// OnDestroy exactly once, and nothing is read after it was freed (these cases run under the
// sanitizers in CI).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Transform.h"
#include "platform/testing/TestWorld.h"

using namespace platform;
using platform::testing::TestWorld;

namespace {

// Every callback in the order it happened, written as "label.Callback". The entries are plain
// strings, so they can be read after the components that wrote them are gone.
std::vector<std::string> g_calls;

// Says each callback it gets and runs the hook set for it.
class Hooked : public Behaviour {
    PLATFORM_OBJECT(Hooked, Behaviour)
public:
    // Set by the tests after AddComponent has returned, so a callback that ran inside AddComponent
    // would be logged with an empty label, as ".Awake".
    std::string label;
    // Either hook may stay empty. Calling an empty std::function throws, so the callbacks test it
    // first.
    std::function<void(Hooked&)> onDisable, onDestroy;
    void Awake() override { Say("Awake"); }
    // The call is logged before the hook runs, because the hook may destroy this very object or
    // its parents. The order in the log is then outer callback first, nested ones after.
    void OnDisable() override {
        Say("OnDisable");
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override {
        Say("OnDestroy");
        if (onDestroy) onDestroy(*this);
    }
    void Update() override { Say("Update"); }
    void Say(const char* what) { g_calls.push_back(label + "." + what); }
};

int Count(const std::string& call) { return static_cast<int>(std::count(g_calls.begin(), g_calls.end(), call)); }

// grandparent > parent > child, each with one Hooked.
struct Family {
    // Plain pointers, which do not notice when their objects are destroyed. Tests that need to
    // know whether an object is gone hold a Ref to it instead.
    GameObject *grandparent, *parent, *child;
    Hooked *g, *p, *c;
};

Family MakeFamily() {
    Family f{};
    f.grandparent = GameObject::Create("grandparent");
    f.parent = GameObject::Create("parent", f.grandparent->transform());
    f.child = GameObject::Create("child", f.parent->transform());
    f.g = f.grandparent->AddComponent<Hooked>();
    f.p = f.parent->AddComponent<Hooked>();
    f.c = f.child->AddComponent<Hooked>();
    f.g->label = "g";
    f.p->label = "p";
    f.c->label = "c";
    return f;
}

struct TeardownCase {
    // Also used as the suffix of the generated test's name, so it has to be unique and made of
    // characters GoogleTest accepts there.
    const char* name;
    // Sets the hooks and starts the destroy.
    std::function<void(TestWorld&, Family&)> act;
    // Labels whose objects must be gone afterwards; the others must still be there.
    std::vector<std::string> gone;
};

class Teardown : public ::testing::TestWithParam<TeardownCase> {};

TEST_P(Teardown, EveryCallbackOnceAndNothingReadAfterItIsFreed) {
    TestWorld t;
    g_calls.clear();
    Family f = MakeFamily();
    // Made before the destroy starts, so that each object's fate can be checked without touching
    // freed memory.
    std::map<std::string, Ref<GameObject>> objects{{"g", f.grandparent}, {"p", f.parent}, {"c", f.child}};
    t.Step();
    // The hooks set here capture f by reference, which works because f lives in this body until
    // after the following step.
    GetParam().act(t, f);
    // Object::Destroy only takes effect at the end of a frame, so this step is what carries out
    // the deferred cases.
    t.Step();

    for (auto& [label, ref] : objects) {
        // Survivors are checked as strictly as the others: with gone set to {"p", "c"}, "g" must
        // still exist and have had neither callback, while "p" and "c" must have had each exactly
        // once.
        const bool gone = std::find(GetParam().gone.begin(), GetParam().gone.end(), label) != GetParam().gone.end();
        EXPECT_EQ(!ref, gone) << label;
        EXPECT_EQ(Count(label + ".OnDestroy"), gone ? 1 : 0) << label;
        EXPECT_EQ(Count(label + ".OnDisable"), gone ? 1 : 0) << label;
    }
    EXPECT_EQ(t.log().Count(LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Lifetime, Teardown,
    ::testing::Values(
        TeardownCase{"ChildOnDestroyDestroysItsParent",
                     [](TestWorld&, Family& f) {
                         // The parent's destruction starts in the middle of its child's. The child
                         // is still in the parent's subtree and must not get its callbacks a
                         // second time.
                         f.c->onDestroy = [&f](Hooked&) { Object::DestroyImmediate(f.parent); };
                         Object::DestroyImmediate(f.child);
                     },
                     {"p", "c"}},
        TeardownCase{"ChildOnDestroyDestroysItsParentWhileTheParentGoes",
                     [](TestWorld&, Family& f) {
                         // Here the parent is already being destroyed when its child asks for the
                         // same thing, so the nested call must not start over.
                         f.c->onDestroy = [&f](Hooked&) { Object::DestroyImmediate(f.parent); };
                         Object::DestroyImmediate(f.parent);
                     },
                     {"p", "c"}},
        TeardownCase{"GrandchildOnDisableDestroysItsGrandparentAtTheEndOfTheFrame",
                     [](TestWorld&, Family& f) {
                         // The destroy is deferred, so this hook runs during the step after act.
                         // It reaches above the subtree being destroyed, so "g" goes as well,
                         // although only "p" was asked for.
                         f.c->onDisable = [&f](Hooked&) { Object::DestroyImmediate(f.grandparent); };
                         Object::Destroy(f.parent);
                     },
                     {"g", "p", "c"}},
        TeardownCase{"AComponentsOnDestroyDestroysItsOwnObject",
                     [](TestWorld&, Family& f) {
                         // Only the component is destroyed at first. Its hook widens that to the
                         // whole object, which takes the child along, while OnDestroy of "p" is
                         // still running and must not be repeated.
                         f.p->onDestroy = [](Hooked& h) { Object::DestroyImmediate(h.gameObject()); };
                         Object::DestroyImmediate(f.p);
                     },
                     {"p", "c"}},
        TeardownCase{"AComponentsOnDisableDestroysItsOwnObject",
                     [](TestWorld&, Family& f) {
                         // The same widening one callback earlier: the component has had OnDisable
                         // but not OnDestroy, which must still come exactly once.
                         f.p->onDisable = [](Hooked& h) { Object::DestroyImmediate(h.gameObject()); };
                         Object::DestroyImmediate(f.p);
                     },
                     {"p", "c"}},
        TeardownCase{"ADeferredDestroyAskedAgainFromItsOwnCallback",
                     [](TestWorld&, Family& f) {
                         // By the time the hook runs, the object is already being destroyed, so
                         // asking again must not queue a second round of callbacks.
                         f.p->onDestroy = [](Hooked& h) { Object::Destroy(h.gameObject()); };
                         Object::Destroy(f.parent);
                     },
                     {"p", "c"}}),
    [](const auto& info) { return std::string(info.param.name); });

class Lifetime : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    TestWorld t;
};

TEST_F(Lifetime, ObjectsMadeByDestroyCallbacksInTheDyingSubtreeGoThroughTheirCallbacksToo) {
    Family f = MakeFamily();
    Ref<GameObject> late;
    // Adds to the dying parent in two ways, a new child object and a new component on the parent
    // itself, after the destruction has begun.
    f.c->onDisable = [&](Hooked&) {
        GameObject* extra = GameObject::Create("late", f.parent->transform());
        extra->AddComponent<Hooked>()->label = "late";
        late = extra;
        f.parent->AddComponent<Hooked>()->label = "added";
    };
    Object::DestroyImmediate(f.parent);
    // Checked before any step: the late object has to go within the same DestroyImmediate call,
    // not at the end of a frame.
    EXPECT_FALSE(late);
    for (const char* label : {"late", "added"}) {
        EXPECT_EQ(Count(std::string(label) + ".OnDisable"), 1) << label;
        EXPECT_EQ(Count(std::string(label) + ".OnDestroy"), 1) << label;
    }
    t.Step();
    EXPECT_EQ(t.world().updateListSize(), 1u) << "only the grandparent is left to update";
}

TEST_F(Lifetime, ReparentingIntoOrOutOfADyingSubtreeIsRefused) {
    Family f = MakeFamily();
    GameObject* outsider = GameObject::Create("outsider");
    Hooked* o = outsider->AddComponent<Hooked>();
    o->label = "o";
    // Tries both directions while the parent is going: an outside object into the dying subtree,
    // then the dying child out of it. Each attempt logs its own error and leaves the hierarchy as
    // it was.
    f.p->onDisable = [&](Hooked&) {
        outsider->transform()->SetParent(f.child->transform());
        f.child->transform()->SetParent(nullptr);
    };
    Object::DestroyImmediate(f.parent);
    EXPECT_EQ(outsider->transform()->parent(), nullptr);
    EXPECT_TRUE(t.log().Contains("a child of child, which is being destroyed", LogLevel::Error));
    EXPECT_TRUE(t.log().Contains("Cannot change the parent of child while it is being destroyed", LogLevel::Error));
    EXPECT_EQ(Count("c.OnDestroy"), 1);
    g_calls.clear();
    t.Step();
    EXPECT_EQ(Count("o.Update"), 1) << "the outsider lives on and updates";
}

// The active scene stays readable, and a place to create objects, while a single load drops it.
TEST_F(Lifetime, ASingleLoadAfterAnAdditiveOneKeepsTheActiveSceneUntilItsObjectsAreGone) {
    std::vector<std::string> seen;
    SceneManager::RegisterScene("Extra", [&](Scene&) {
        auto* h = GameObject::Create("extra")->AddComponent<Hooked>();
        h->label = "extra";
        h->onDisable = [&](Hooked&) { seen.push_back(SceneManager::GetActiveScene().name()); };
        // Creates an object while the scenes are being dropped. It lands in the scene that is
        // still active, so it is destroyed in the same load and "made" gets its OnDestroy too.
        h->onDestroy = [&](Hooked&) { GameObject::Create("made in OnDestroy")->AddComponent<Hooked>()->label = "made"; };
        return true;
    });
    SceneManager::RegisterScene("Next", [](Scene&) { return true; });
    // An additive load leaves the unnamed first scene active, so "first", created next, belongs to
    // that scene and not to "Extra". The single load of "Next" then has two scenes to drop, with
    // one hook in each.
    SceneManager::LoadSceneImmediate("Extra", LoadSceneMode::Additive);
    auto* first = GameObject::Create("first")->AddComponent<Hooked>();
    first->label = "first";
    first->onDisable = [&](Hooked&) { seen.push_back(SceneManager::GetActiveScene().name()); };

    SceneManager::LoadSceneImmediate("Next");
    EXPECT_EQ(seen, (std::vector<std::string>{"", ""})) << "both read the first scene, which was still active";
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Next");
    EXPECT_EQ(Count("made.OnDestroy"), 1) << "made in the old active scene, it went with it";
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    t.Step();
    // The registered function holds the local vector by reference and registrations are static, so
    // it must not stay registered after this test.
    SceneManager::UnregisterScene("Extra");
    SceneManager::UnregisterScene("Next");
}

TEST_F(Lifetime, ScenesCannotBeSwitchedAtOnceFromADestroyCallback) {
    SceneManager::RegisterScene("Next", [](Scene&) { return true; });
    auto* h = GameObject::Create("h")->AddComponent<Hooked>();
    // The refusal is a null result plus a logged error. The expectation in the hook checks nothing
    // if the hook never runs; the log check below shows that it did.
    h->onDestroy = [](Hooked&) { EXPECT_EQ(SceneManager::LoadSceneImmediate("Next"), nullptr); };
    Object::DestroyImmediate(h->gameObject());
    EXPECT_TRUE(t.log().Contains("cannot happen at once inside a destroy callback", LogLevel::Error));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "");
    SceneManager::UnregisterScene("Next");
}

}  // namespace
