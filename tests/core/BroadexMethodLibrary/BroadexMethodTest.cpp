/*
 * Exercises the static helpers for object lists, component searches, layer masks, transform paths
 * and number grouping, mostly through small tables of input and expected output. Each test gets a
 * new world from the fixture and builds its own small hierarchy there. The ICU default locale is
 * the exception: it belongs to the process, so the sorting test has to put it back itself.
 */
#include <gtest/gtest.h>

#include <unicode/locid.h>

#include "core/BroadexMethodLibrary/BroadexMethod.h"
#include "core/BroadexMethodLibrary/ExtensionMethod.h"
#include "core/CoreTypes.h"
#include "core/TimeFreezer.h"
#include "platform/testing/TestWorld.h"

using namespace platform;
using namespace BroadexMethodLibrary;
using platform::testing::TestWorld;

namespace {

class Broadex : public ::testing::Test {
protected:
    TestWorld t{RegisterCoreTypes};
};

TEST_F(Broadex, ClearNullItemRemovesAdjacentDeadEntriesAndKeepsOrder) {
    std::vector<Ref<GameObject>> list;
    for (const char* n : {"a", "b", "c", "d", "e"}) list.emplace_back(GameObject::Create(n));
    Object::DestroyImmediate(list[1].get());
    Object::DestroyImmediate(list[2].get());
    // The list is now null, a, dead b, dead c, d, e. Two dead neighbours catch a loop that erases
    // one entry and then steps over the next, and the leading null covers a reference that was
    // never set.
    list.insert(list.begin(), Ref<GameObject>());
    BroadexMethod::ClearNullItem(list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->name(), "a");
    EXPECT_EQ(list[1]->name(), "d");
    EXPECT_EQ(list[2]->name(), "e");

    // Now every entry is dead, so the list must shrink to nothing.
    for (auto& r : list) Object::DestroyImmediate(r.get());
    BroadexMethod::ClearNullItem(list);
    EXPECT_TRUE(list.empty());
}

TEST_F(Broadex, SortByNameIsCultureAwareBothWays) {
    // Saved because later tests in the same process would otherwise sort under en_US. The checks
    // in between are EXPECTs, which carry on after a failure, so the restoring line is still
    // reached.
    icu::Locale previous = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("en_US"), status);
    std::vector<Ref<GameObject>> list;
    for (const char* n : {"banana", "Apple", "cherry", "apple"}) list.emplace_back(GameObject::Create(n));
    BroadexMethod::SortByName(list, false);
    // A plain byte comparison would put "Apple" before "banana" but also before "apple"; culture
    // order puts the two apples together ahead of the rest.
    EXPECT_EQ(list[2]->name(), "banana");
    EXPECT_EQ(list[3]->name(), "cherry");
    BroadexMethod::SortByName(list, true);
    // Only the first two places are checked, since the order of the two apples between themselves
    // is not part of this test.
    EXPECT_EQ(list[0]->name(), "cherry");
    EXPECT_EQ(list[1]->name(), "banana");
    icu::Locale::setDefault(previous, status);
}

TEST_F(Broadex, ComponentSearchWalksPreOrderAndRespectsInactiveObjects) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root->transform());
    GameObject* a1 = GameObject::Create("a1", a->transform());
    GameObject* b = GameObject::Create("b", root->transform());
    for (GameObject* g : {root, a1, b}) g->AddComponent<TimeFreezer>();
    a1->AddComponent<TimeFreezer>();  // a second one on the same object is not listed
    // a1 keeps its own active flag but is now inactive through its parent, which is why the first
    // search finds only root and b.
    a->SetActive(false);

    auto active = BroadexMethod::GetComponentsInChildren(root, "TimeFreezer", false);
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(active[0]->gameObject(), root);
    EXPECT_EQ(active[1]->gameObject(), b);

    auto all = BroadexMethod::GetComponentsInChildren(root, "TimeFreezer", true);
    // Four components exist, but a1 contributes one. It comes before b because a's subtree is
    // walked before a's next sibling.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1]->gameObject(), a1);

    // The object the search starts from is tested as well: a is inactive itself, so nothing under
    // it is considered.
    EXPECT_EQ(BroadexMethod::GetComponentInChildren(a, "TimeFreezer", false), nullptr);
    EXPECT_EQ(BroadexMethod::GetComponentInChildren(a, "TimeFreezer", true)->gameObject(), a1);
    EXPECT_EQ(BroadexMethod::GetComponentInChildren(root, "Behaviour", false)->gameObject(), root)
        << "a base type's name finds derived components";

    // With the root off, b drops out too, although its own flag is still on.
    root->SetActive(false);
    EXPECT_TRUE(BroadexMethod::GetComponentsInChildren(root, "TimeFreezer", false).empty());
}

TEST_F(Broadex, EmptyTypeNameIsRefusedWithAnErrorLine) {
    GameObject* root = GameObject::Create("root");
    EXPECT_TRUE(BroadexMethod::GetComponentsInChildren(root, "", true).empty());
    EXPECT_TRUE(t.log().Contains("is NUll", LogLevel::Error));
    t.log().Clear();
    // With inactive objects left out, the search ends at the inactive root and never looks at the
    // name, so no error is logged. Including them lets it get as far as the name check.
    root->SetActive(false);
    EXPECT_EQ(BroadexMethod::GetComponentInChildren(root, "", false), nullptr);
    EXPECT_FALSE(t.log().Contains("is NUll")) << "the inactive test comes before the name test";
    EXPECT_EQ(BroadexMethod::GetComponentInChildren(root, "", true), nullptr);
    EXPECT_TRUE(t.log().Contains("is NUll", LogLevel::Error));
}

TEST_F(Broadex, LayerMaskTestCountsEveryLayerIncludingTheSignBit) {
    GameObject* go = GameObject::Create("go");
    struct Case { int layer; int mask; bool in; };
    // A layer is inside when the bit of that number is set: layer 5 needs 1 << 5 = 32. Layer 31 is
    // the sign bit, so its mask is shifted as unsigned and then cast; -1 has every bit set, while
    // 0x7fffffff has all but that one.
    for (Case c : {Case{0, 1, true}, Case{0, 2, false}, Case{5, 1 << 5, true}, Case{30, 1 << 30, true},
                   Case{31, static_cast<int>(1u << 31), true}, Case{31, -1, true}, Case{31, 0x7fffffff, false}}) {
        go->layer(c.layer);
        EXPECT_EQ(BroadexMethod::IsInLayerMask(go, c.mask), c.in) << "layer " << c.layer;
    }
}

TEST_F(Broadex, PathOfTransforms) {
    Transform* root = GameObject::Create("Root")->transform();
    Transform* a = GameObject::Create("A", root)->transform();
    Transform* b = GameObject::Create("B", a)->transform();
    struct Case { const Transform* t; bool withRoot; const char* path; };
    // Leaving out the root drops the topmost name, so b gives "A/B". When the start is itself the
    // topmost transform its name stays, so the path is not empty; a null transform does give an
    // empty path.
    for (Case c : {Case{b, true, "Root/A/B"}, Case{b, false, "A/B"}, Case{a, false, "A"}, Case{root, false, "Root"},
                   Case{root, true, "Root"}, Case{nullptr, true, ""}}) {
        EXPECT_EQ(BroadexMethod::GetPath(c.t, c.withRoot), c.path);
    }
}

TEST_F(Broadex, SeparatedNumbers) {
    struct Case { const char* in; int count; const char* sep; const char* out; };
    // Groups are counted from the right, and only in the part before the last dot: "1.2.345" by 1
    // groups the three characters of "1.2" into "1-.-2" and then appends ".345". A sign or an
    // earlier dot counts as a character like a digit, hence "-,123". A count of 0 leaves the text
    // as it is, and no separator is put in front of a full first group, so "123" stays "123".
    for (Case c : {Case{"1234567", 3, ",", "1,234,567"}, Case{"1234.5678", 3, ",", "1,234.5678"}, Case{"123", 3, ",", "123"},
                   Case{"12", 3, ",", "12"}, Case{"1234", 2, " ", "12 34"}, Case{"", 3, ",", ""}, Case{"1234", 1, ",", "1,2,3,4"},
                   Case{"1234", 0, ",", "1234"}, Case{"1.2.345", 1, "-", "1-.-2.345"}, Case{"-123", 3, ",", "-,123"},
                   // Characters, not bytes, count; none is split.
                   Case{"\u20ac1234", 3, ",", "\u20ac1,234"}, Case{"\u20ac123", 3, ",", "\u20ac,123"}, Case{"\u00e9\u00e9\u00e9\u00e9.\u00e9", 2, " ", "\u00e9\u00e9 \u00e9\u00e9.\u00e9"},
                   Case{"12\u0394", 1, "'", "1'2'\u0394"}}) {
        EXPECT_EQ(BroadexMethod::ToSeparatedNumber(c.in, c.count, c.sep), c.out) << c.in << " / " << c.count;
    }
}

TEST_F(Broadex, HasChildNode) {
    Transform* root = GameObject::Create("Root")->transform();
    Transform* a = GameObject::Create("A", root)->transform();
    Transform* other = GameObject::Create("Other")->transform();
    // A transform counts as its own child node here. Otherwise the relation only runs downwards: a
    // is under root but root is not under a, and null is under nothing.
    EXPECT_TRUE(ExtensionMethod::HasChildNode(root, root));
    EXPECT_TRUE(ExtensionMethod::HasChildNode(root, a));
    EXPECT_FALSE(ExtensionMethod::HasChildNode(a, root));
    EXPECT_FALSE(ExtensionMethod::HasChildNode(root, other));
    EXPECT_FALSE(ExtensionMethod::HasChildNode(root, nullptr));
}

}  // namespace
