/*
 * Checks when a Ref still resolves and when it reads as empty, after its object was destroyed in
 * various ways or its world has gone. The table-driven part takes one handle to an object and one
 * to its component, runs an action, and expects the same answer from both. The plain tests cover
 * handles that outlive a world and conversion between base and derived types.
 */
#include <gtest/gtest.h>

#include <optional>

#include "Recorder.h"
#include "platform/runtime/Scene.h"
#include "platform/testing/TestWorld.h"

using namespace platform;
using platform::testing::Recorder;
using platform::testing::TestWorld;

namespace {

// Each case builds a little scene, does something to it, and says whether the handle taken
// beforehand must still resolve.
struct RefCase {
    const char* name;
    // The world comes as an optional by reference so that an action can step it or end it
    // altogether.
    std::function<void(std::optional<TestWorld>&, GameObject* target, GameObject* parent)> act;
    bool aliveAfter;
};

class RefCases : public ::testing::TestWithParam<RefCase> {};

TEST_P(RefCases, HandleReadsAsExpected) {
    std::optional<TestWorld> t;
    t.emplace();
    GameObject* parent = GameObject::Create("parent");
    GameObject* target = GameObject::Create("target", parent->transform());
    target->AddComponent<Recorder>();
    // Both handles are taken before the action; afterwards the raw pointers may dangle and must
    // not be used.
    Ref<GameObject> handle(target);
    Ref<Recorder> compHandle(target->GetComponent<Recorder>());
    GetParam().act(t, target, parent);
    EXPECT_EQ(static_cast<bool>(handle), GetParam().aliveAfter);
    EXPECT_EQ(static_cast<bool>(compHandle), GetParam().aliveAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Ref, RefCases,
    ::testing::Values(
        RefCase{"untouched", [](std::optional<TestWorld>&, GameObject*, GameObject*) {}, true},
        RefCase{"destroyed_immediately", [](std::optional<TestWorld>&, GameObject* g, GameObject*) { Object::DestroyImmediate(g); }, false},
        RefCase{"deferred_destroy_before_frame_end", [](std::optional<TestWorld>&, GameObject* g, GameObject*) { Object::Destroy(g); }, true},
        RefCase{"deferred_destroy_after_frame_end",
                [](std::optional<TestWorld>& t, GameObject* g, GameObject*) {
                    // Destroy only marks the object until the frame ends, so the handle goes empty
                    // after the step and not before, as the case above shows.
                    Object::Destroy(g);
                    t->Step();
                },
                false},
        RefCase{"parent_destroyed", [](std::optional<TestWorld>&, GameObject*, GameObject* p) { Object::DestroyImmediate(p); }, false},
        RefCase{"slot_reused_by_a_new_object",
                [](std::optional<TestWorld>&, GameObject* g, GameObject*) {
                    Object::DestroyImmediate(g);
                    // Several objects are created to make it likely that one takes the freed
                    // place; the old handle must not resolve to a newcomer.
                    for (int i = 0; i < 8; ++i) GameObject::Create("newcomer");
                },
                false},
        RefCase{"destroyed_by_its_own_update",
                [](std::optional<TestWorld>& t, GameObject* g, GameObject*) {
                    // The object asks for its own destruction while its Update is running, then
                    // the step finishes the job.
                    g->GetComponent<Recorder>()->onUpdate = [](Recorder& r) { Object::Destroy(r.gameObject()); };
                    t->Step();
                },
                false},
        RefCase{"world_torn_down", [](std::optional<TestWorld>& t, GameObject*, GameObject*) { t.reset(); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Ref, OutlivesItsWorldAndStaysEmptyInTheNext) {
    Ref<GameObject> stale;
    {
        TestWorld t;
        stale = GameObject::Create("old");
    }
    TestWorld t2;
    // The new world is filled with objects so that a handle comparing by place alone would wrongly
    // find one of them.
    for (int i = 0; i < 16; ++i) GameObject::Create("fresh");
    EXPECT_FALSE(stale);
}

TEST(Ref, ConvertsToBaseAndCastsBack) {
    TestWorld t;
    auto* r = GameObject::Create("a")->AddComponent<Recorder>();
    Ref<Recorder> typed(r);
    Ref<Behaviour> base = typed;
    EXPECT_EQ(base.get(), r);
    EXPECT_EQ(RefCast<Recorder>(base).get(), r);
    // A cast to an unrelated type gives an empty handle instead of a wrongly typed pointer.
    EXPECT_EQ(RefCast<Transform>(base).get(), nullptr);
    EXPECT_TRUE(base == typed.get());
    Ref<Behaviour> empty;
    EXPECT_FALSE(empty.IsSet());
    // Going through an empty handle throws rather than dereferencing null.
    EXPECT_THROW(empty->enabled(), MissingReferenceError);
}

}  // namespace
