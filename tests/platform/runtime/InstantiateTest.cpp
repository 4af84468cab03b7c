/*
 * Checks how templates and data assets load by path and how Instantiate copies objects. A template
 * is loaded once per path and stays asleep outside the loaded scenes. A copy is built whole, with
 * inner references turned to its own objects and outside ones kept, and only then woken. The tests
 * share the wake journal, the static Crate::awakeHook and the asset registrations, which the
 * fixture sets up or resets around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ByNameFixtures.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Transform.h"
#include "platform/testing/TestWorld.h"

using namespace platform;
using namespace platform::testing;

namespace {

class Templates : public ::testing::Test {
protected:
    void SetUp() override {
        UseTestAssets();
        // The journal is global, so lines from an earlier test would otherwise show up in the
        // exact comparisons below.
        WakeJournal().clear();
    }
    // Runs before the member t is destroyed, so registrations and hook are dropped while the world
    // still exists.
    void TearDown() override {
        Assets::ResetRegistrations();
        // A hook may capture locals of a test body. If a test left it set, a crate waking in a
        // later test would call it with dangling references.
        Crate::awakeHook = nullptr;
    }
    TestWorld t{RegisterByNameTypes};
};

// Lists direct children in sibling order; deeper objects such as Goal/Hidden don't appear.
std::vector<std::string> ChildNames(const GameObject* go) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < go->transform()->childCount(); ++i)
        out.push_back(go->transform()->GetChild(static_cast<int>(i))->gameObject()->name());
    return out;
}

TEST_F(Templates, LoadedByResourcePathOnceAndAsleep) {
    GameObject* level = Resources::Load<GameObject>("Level/Level7");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->name(), "Level7");
    EXPECT_EQ(Resources::Load<GameObject>("Level/Level7"), level) << "one path, one asset";
    // Assets takes the path from the asset root, folder and extension included, while Resources
    // takes it relative to its folder. Both spellings must lead to the same cached object.
    EXPECT_EQ(Assets::Load("Resources/Level/Level7.json"), level) << "with or without the extension";
    EXPECT_EQ(Resources::Load<Crate>("Level/Level7"), level->GetComponent<Crate>()) << "a component type answers the root's component";
    EXPECT_TRUE(Assets::IsTemplateObject(level));
    EXPECT_FALSE(level->activeInHierarchy());
    EXPECT_TRUE(WakeJournal().empty()) << "templates never wake";
    EXPECT_EQ(GameObject::Find("Level7"), nullptr) << "templates are in no loaded scene";
    EXPECT_EQ(Assets::PathOf(level), "Resources/Level/Level7.json");

    EXPECT_EQ(Resources::Load("Level/Level99"), nullptr);
    EXPECT_EQ(t.log().size(), 0u) << "a missing resource is an answer, not an error";
}

TEST_F(Templates, APathWithItsExtensionLoadsOnFirstAsk) {
    // The form with the extension comes first here. In the test above the asset was already loaded
    // when that form was used, so it could not show that this form can load by itself.
    GameObject* cone = static_cast<GameObject*>(Assets::Load("Resources/Props/Cone.json"));
    ASSERT_NE(cone, nullptr);
    EXPECT_EQ(Resources::Load<GameObject>("Props/Cone"), cone);
    EXPECT_EQ(t.log().size(), 0u);
}

TEST_F(Templates, EachCopyIsWholeAndIndependent) {
    GameObject* level = Resources::Load<GameObject>("Level/Level7");
    ASSERT_NE(level, nullptr);
    // Two copies of one template, so that anything shared between them, or still tied to the
    // template, shows up.
    GameObject* a = Instantiate(level);
    GameObject* b = Instantiate(level);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->name(), "Level7(Clone)");
    EXPECT_EQ(ChildNames(a), (std::vector<std::string>{"Car", "Goal", "Last"})) << "sibling order kept";
    EXPECT_EQ(a->scene(), &SceneManager::GetActiveScene());

    for (GameObject* copy : {a, b}) {
        auto* crate = copy->GetComponent<Crate>();
        GameObject* car = copy->transform()->Find("Car")->gameObject();
        GameObject* goal = copy->transform()->Find("Goal")->gameObject();
        auto* goalCrate = goal->GetComponent<Crate>();
        EXPECT_EQ(crate->label, "level");
        // A plain member-by-member copy would leave partner pointing at the template's Car, which
        // sleeps and belongs to no scene.
        EXPECT_EQ(crate->partner.get(), car) << "references inside point at the copy's own objects";
        EXPECT_EQ(crate->other.get(), goalCrate);
        EXPECT_EQ(goalCrate->other.get(), crate);
        // References to components, here a Transform, must be remapped just like those to whole
        // objects.
        EXPECT_EQ(goalCrate->anchor.get(), car->transform());
        EXPECT_EQ(car->tag(), "Car");
        EXPECT_EQ(car->transform()->localPosition(), Vector3(0, 0, 5));
        EXPECT_EQ(crate->prefab.get(), Resources::Load<GameObject>("Props/Cone")) << "references to assets stay";
        // Each copy's list runs once. If the second copy's list still led to the first copy or to
        // the template, its own goalCrate would stay at 0.
        crate->onOpen.Invoke();
        EXPECT_EQ(goalCrate->opened, 1) << "event lists call into the copy";
    }
    EXPECT_NE(a->GetComponent<Crate>()->partner.get(), b->GetComponent<Crate>()->partner.get());
    EXPECT_EQ(level->GetComponent<Crate>()->partner.get(), level->transform()->Find("Car")->gameObject())
        << "the template is untouched";

    // Woken parents first; the inactive object stays asleep.
    EXPECT_EQ(WakeJournal(), (std::vector<std::string>{"Level7(Clone)", "Goal", "Level7(Clone)", "Goal"}));
    // Find takes a slash-separated path and also reaches inactive objects.
    GameObject* hidden = a->transform()->Find("Goal/Hidden")->gameObject();
    EXPECT_FALSE(hidden->activeSelf());

    // Changes and then destroys one copy. The other must keep its own count of 0 and its own ring
    // of references, from crate to goal and back.
    a->GetComponent<Crate>()->count = 42;
    Object::DestroyImmediate(a);
    EXPECT_EQ(b->GetComponent<Crate>()->count, 0);
    EXPECT_EQ(b->GetComponent<Crate>()->other->other.get(), b->GetComponent<Crate>());
}

TEST_F(Templates, CopiesAreBuiltWholeBeforeAnyOfThemWakes) {
    // The builder uses the ordinary Create and AddComponent, which would wake objects at once
    // elsewhere; while a template is being built they must not.
    Resources::RegisterTemplate("Code/Peeker", [] {
        GameObject* root = GameObject::Create("Peeker");
        GameObject* child = GameObject::Create("Child", root->transform());
        child->AddComponent<Marker>()->value = 11;
        root->AddComponent<Crate>()->partner = child;
        return root;
    });
    GameObject* tmpl = Resources::Load<GameObject>("Code/Peeker");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_TRUE(WakeJournal().empty()) << "a template built in code sleeps too";

    // The root's Awake looks at its child: it must be there, remapped, with its fields set.
    int seen = -1;
    Crate::awakeHook = [&](Crate& c) {
        GameObject* partner = c.partner.get();
        // The result tells the failures apart: -1 means Awake never ran the hook, 0 that partner
        // was null or still the template's child, and 11 that the copied child was there with its
        // field set.
        seen = partner != nullptr && partner != tmpl->transform()->GetChild(0)->gameObject() ? partner->GetComponent<Marker>()->value : 0;
    };
    GameObject* copy = Instantiate(tmpl);
    // Cleared before the assertion, since a failed ASSERT leaves the function at once.
    Crate::awakeHook = nullptr;
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(seen, 11);
    EXPECT_EQ(WakeJournal(), (std::vector<std::string>{"Peeker(Clone)"}));
}

TEST_F(Templates, PlacementAndPose) {
    GameObject* parent = GameObject::Create("Parent");
    // Away from the origin, so that local and world placement give different results.
    parent->transform()->position(Vector3(10, 0, 0));
    GameObject* tmpl = Resources::Load<GameObject>("Level/Level7");
    // A child is copied rather than the root, so its pose inside the template matters, and its
    // copy must come out active although the template sleeps.
    GameObject* car = tmpl->transform()->Find("Car")->gameObject();

    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        GameObject* (*make)(GameObject* tmpl, GameObject* parent);
        Vector3 position;  // world position of the copy
        bool underParent;
    };
    // Car sits at (0,0,5) and the parent at (10,0,0). Keeping the local pose gives (10,0,5) in the
    // world; keeping the world pose gives (0,0,5), which is (-10,0,5) relative to the parent. An
    // explicit position counts as a world position even when a parent is given, so (1,2,3) stays
    // as it is.
    const Case cases[] = {
        {"no parent: the original's world pose", [](GameObject* o, GameObject*) { return Instantiate(o); }, Vector3(0, 0, 5), false},
        {"under a parent: its local pose",
         [](GameObject* o, GameObject* p) { return Instantiate(o, p->transform()); }, Vector3(10, 0, 5), true},
        {"under a parent, in world space",
         [](GameObject* o, GameObject* p) { return Instantiate(o, p->transform(), true); }, Vector3(0, 0, 5), true},
        {"at a position",
         [](GameObject* o, GameObject* p) { return Instantiate(o, Vector3(1, 2, 3), Quaternion::identity(), p->transform()); },
         Vector3(1, 2, 3), true},
    };
    for (const Case& c : cases) {
        GameObject* copy = c.make(car, parent);
        ASSERT_NE(copy, nullptr) << c.what;
        EXPECT_LT(Vector3::Distance(copy->transform()->position(), c.position), 1e-4f) << c.what;
        EXPECT_EQ(copy->transform()->parent() == parent->transform(), c.underParent) << c.what;
        EXPECT_TRUE(copy->activeInHierarchy()) << c.what;
    }
    // Three of the four cases put their copy under the parent; the first leaves its copy without
    // one.
    EXPECT_EQ(ChildNames(parent).size(), 3u);
}

TEST_F(Templates, LiveObjectsAndComponentsCopyTheirCurrentValues) {
    GameObject* go = GameObject::Create("Live");
    auto* crate = go->AddComponent<Crate>();
    GameObject* outside = GameObject::Create("Outside");
    crate->count = 5;
    crate->partner = outside;
    crate->enabled(false);
    // Copying a component copies the whole object it sits on and answers the matching component of
    // the copy, hence the object name checked below.
    Crate* copy = Instantiate(crate);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, crate);
    EXPECT_EQ(copy->gameObject()->name(), "Live(Clone)");
    EXPECT_EQ(copy->count, 5);
    EXPECT_FALSE(copy->enabled());
    EXPECT_EQ(copy->partner.get(), outside) << "references outside the copy are kept";
    // The cast gives the null a type, which the call needs to choose what to instantiate. The
    // answer is null with one logged error, not an exception.
    EXPECT_EQ(Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
    EXPECT_TRUE(t.log().Contains("The Object you want to instantiate is null.", LogLevel::Error));
}

TEST_F(Templates, DataAssetsLoadByPath) {
    auto* table = Resources::Load<Table>("Table");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->name(), "Table");
    EXPECT_EQ(table->version, 3);
    EXPECT_EQ(table->rows, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(table->template_.get(), Resources::Load<GameObject>("Props/Cone"));
    ASSERT_EQ(table->table.size(), 2u) << "a list of plain records";
    EXPECT_EQ(table->table[0].id, "TopBar");
    EXPECT_EQ(table->table[0].size, 2);
    // The record's reference and the table's own field name the same asset, so both must hold the
    // same object.
    EXPECT_EQ(table->table[0].prefab.get(), table->template_.get());
    EXPECT_EQ(table->table[1].size, 1) << "absent members keep their defaults";
    EXPECT_TRUE(table->table[1].pooled);
    EXPECT_EQ(Resources::Load<GameObject>("Table"), nullptr) << "the wrong type answers nothing";

    // The factory hands over ownership through the unique_ptr. Its local t hides the fixture's
    // world of the same name.
    Resources::RegisterAsset("Code/Table", [] {
        auto t = std::make_unique<Table>();
        t->version = 9;
        return t;
    });
    EXPECT_EQ(Resources::Load<Table>("Code/Table")->version, 9);
}

TEST_F(Templates, BadTemplateFilesAreOneErrorAndAnswerNothing) {
    struct Case {
        const char* path;
        // A part of the expected log text, not necessarily the whole line.
        const char* error;
    };
    const Case cases[] = {
        {"Bad/Syntax", "Data file \"Resources/Bad/Syntax.json\" is malformed: parse error at line 1, column 32"},
        {"Bad/TwoRoots", "a template holds exactly one root object, this one has 2"},
        {"Bad/Overflow", "Data file \"Resources/Bad/Overflow.json\" is malformed: at line 1, column 19: number overflow parsing '1e400'"},
        {"Bad/SelfRef", "refers to itself"},
    };
    for (const Case& c : cases) {
        // Cleared per case, so the count of one error below belongs to this path alone.
        t.log().Clear();
        // A refused file must not leave half-built objects in the table, so the live count has to
        // return to this value. It is read anew each time because a case that loads raises it.
        const std::size_t before = ObjectTable::Instance().LiveCount();
        Object* o = Resources::Load(c.path);
        // The one case that still yields an object: a bad reference costs that field, not the
        // whole template. It must log exactly one error like the others.
        if (std::string(c.path) == "Bad/SelfRef") {
            // The template itself loads; its reference to itself stays empty.
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(static_cast<GameObject*>(o)->GetComponent<Crate>()->prefab.get(), nullptr);
        } else {
            EXPECT_EQ(o, nullptr) << c.path;
            EXPECT_EQ(ObjectTable::Instance().LiveCount(), before) << c.path;
        }
        EXPECT_EQ(t.log().Count(LogLevel::Error), 1u) << c.path;
        EXPECT_TRUE(t.log().Contains(c.error, LogLevel::Error)) << c.path;
    }
}

}  // namespace
