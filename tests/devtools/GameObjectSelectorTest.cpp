// Collecting components under roots and narrowing them with the stackable filters.

#include <gtest/gtest.h>

#include "devtools/DevToolsTypes.h"
#include "devtools/GameObjectSelector.h"
#include "devtools/SelectorComponentCondition.h"
#include "devtools/SelectorMeshFilterCondition.h"
#include "devtools/SelectorNameCondition.h"
#include "devtools/SelectorRendererCondition.h"
#include "devtools/SelectorTagAndLayerCondition.h"
#include "devtools/SelectorTransformCondition.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/testing/TestWorld.h"

using namespace platform;

namespace {

// Builds small object trees below a root called Yard, collects their components through a
// GameObjectSelector and checks what each filter leaves. The selector and the filters sit on the
// same root object and share the selector's results list. CullResultWithResearch fills that list
// before narrowing it, while CullResult works on what is already there. Names turns the list into
// strings in order, so order and duplicates are compared too. The static helpers for search
// strings, renaming and hierarchy walks are tested further down, mostly from tables.
class SelectorTest : public ::testing::Test {
protected:
    platform::testing::TestWorld t{RegisterDevToolsTypes};
    GameObject* root = GameObject::Create("Yard");
    GameObjectSelector* selector = root->AddComponent<GameObjectSelector>();

    // Without a parent the object goes directly below Yard, after the children made before it; the
    // hierarchy tests rely on that order.
    GameObject* Child(const std::string& name, GameObject* parent = nullptr) {
        return GameObject::Create(name, (parent != nullptr ? parent : root)->transform());
    }
    // The same material may be given twice, and an empty list makes a renderer without materials.
    // The raw pointers are first copied into a list of Ref, the form in which sharedMaterials is
    // set.
    MeshRenderer* Painted(const std::string& name, std::vector<Material*> materials) {
        auto* r = Child(name)->AddComponent<MeshRenderer>();
        std::vector<Ref<Material>> list(materials.begin(), materials.end());
        r->sharedMaterials(list);
        return r;
    }
    template <class Filter>
    Filter* AddFilter() {
        // The selector is already on the root when the filter is added. Once Reset has run, the
        // tests count on the filter being tied to that selector.
        auto* f = root->AddComponent<Filter>();
        f->Reset();
        return f;
    }
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        // An empty entry becomes "(none)" instead of being dereferenced or skipped, so a null that
        // a filter should have dropped shows up in the comparison.
        for (const auto& c : selector->results) out.push_back(c ? c->gameObject()->name() : "(none)");
        return out;
    }
};

TEST_F(SelectorTest, RootsAreSearchedInOrderAndAChildRootIsCollectedTwice) {
    GameObject* truck = Child("Truck");
    Child("Wheel", truck);
    GameObject* shed = Child("Shed");
    shed->SetActive(false);
    selector->Reset();  // the editor's add step lists the selector's own transform
    // Truck already lies below Yard. As a second root it is searched again, so Truck and Wheel
    // come once more after the whole Yard tree.
    selector->roots.emplace_back(truck->transform());
    selector->SearchType();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Yard", "Truck", "Wheel", "Shed", "Truck", "Wheel"}));
    selector->includeInactive = false;
    // The empty root goes between Yard and Truck, at index 1. The search must log that index and
    // still go on to Truck, and Shed now drops out because it is inactive.
    selector->roots.insert(selector->roots.begin() + 1, Ref<Transform>());
    selector->SearchType();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Yard", "Truck", "Wheel", "Truck", "Wheel"}));
    EXPECT_TRUE(t.log().Contains("Null Root Item Elemnt At Index1", LogLevel::Error));
    SelectorCondition::CullDuplicateItems(selector->results);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Yard", "Truck", "Wheel"})) << "the last of equal entries stays";
}

TEST_F(SelectorTest, TheRendererFilterTestsMaterialCountsAndLists) {
    Material* red = Material::Create(nullptr);
    Material* blue = Material::Create(nullptr);
    Material* unused = Material::Create(nullptr);
    Painted("Single", {red});
    Painted("PairA", {red, blue});
    Painted("PairB", {blue, blue});
    auto* filter = AddFilter<SelectorRendererCondition>();
    EXPECT_EQ(selector->targetTypeName, "Renderer");
    selector->roots = {root->transform()};

    // With both flags set, renderers of one and of two materials pass alike.
    filter->requireSingleMatetrial = filter->requireMultiMatetrial = true;
    filter->CullResultWithResearch();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Single", "PairA", "PairB"})) << "both count flags: no count test";
    // PairA and PairB are neighbours in the results. Removing by index while walking forwards
    // would skip PairB as it moves into PairA's slot, so both must be seen to go.
    filter->requireMultiMatetrial = false;
    filter->CullResultWithResearch();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Single"})) << "adjacent two-material renderers both go";

    filter->requireSingleMatetrial = false;
    // With both count flags off only this list decides. Red removes Single and PairA, while PairB
    // holds blue twice and stays.
    filter->exceptMaterials = {red};
    filter->CullResultWithResearch();
    EXPECT_EQ(Names(), (std::vector<std::string>{"PairB"}));
    // The except list has to be emptied first, since a leftover red would still remove PairA in
    // the last step.
    filter->exceptMaterials.clear();
    filter->expectMaterials = {unused};
    filter->CullResultWithResearch();
    EXPECT_TRUE(selector->results.empty()) << "an expect list nothing matches empties the selection";
    // One matching material is enough: PairA also holds red but passes on its blue.
    filter->expectMaterials = {blue};
    filter->CullResultWithResearch();
    EXPECT_EQ(Names(), (std::vector<std::string>{"PairA", "PairB"}));
}

TEST_F(SelectorTest, EmptyListsOnlyDropEmptyEntriesAndAFilterWithoutSelectorDoesNothing) {
    Painted("A", {});
    auto* filter = AddFilter<SelectorRendererCondition>();
    selector->roots = {root->transform()};
    selector->SearchType();
    // With no materials listed on the filter, this empty entry is all there is to drop; A stays
    // although it has no materials itself.
    selector->results.emplace_back();
    filter->CullResult();
    EXPECT_EQ(Names(), (std::vector<std::string>{"A"}));
    // Clears the filter's reference to the selector. The results then hold A and one new empty
    // entry, so a size of 2 shows that the cull touched nothing.
    filter->targetSelector.Reset();
    selector->results.emplace_back();
    filter->CullResult();
    EXPECT_EQ(selector->results.size(), 2u);
}

TEST_F(SelectorTest, NamesIgnoreCaseButTagsDoNot) {
    GameObject* police = Child("PoliceCar");
    police->tag("Car");
    GameObject* van = Child("Van");
    van->tag("Car");
    Child("Barrier");
    selector->roots = {root->transform()};
    auto* names = AddFilter<SelectorNameCondition>();
    // The word may stand anywhere in the name and in either case, so CAR finds PoliceCar. The tag
    // Car on the van does not count here.
    names->selfExpectWords = {"CAR"};
    names->CullResultWithResearch();
    EXPECT_EQ(Names(), (std::vector<std::string>{"PoliceCar"}));
    names->selfExpectWords.clear();
    // The empty word must be passed over, because as a substring it would match every name and
    // remove everything. Only Barrier contains "bar".
    names->selfExceptWords = {"", "bar"};
    names->parentKeyWords = {"yard"};
    names->CullResultWithResearch();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Yard", "PoliceCar", "Van"})) << "the root has no parent and stays";

    auto* tags = AddFilter<SelectorTagAndLayerCondition>();
    // Two objects carry the tag Car, so an empty result can only come from the difference in case.
    tags->expectTags = {"car"};
    tags->CullResultWithResearch();
    EXPECT_TRUE(selector->results.empty());
    tags->expectTags = {"Car"};
    van->layer(5);
    // Layers are given as a bit mask, so layer 5 is bit 5, the value 32. Van has the wanted tag
    // and goes only because of its layer.
    tags->exceptLayers = 1 << 5;
    tags->CullResultWithResearch();
    EXPECT_EQ(Names(), (std::vector<std::string>{"PoliceCar"}));
}

TEST_F(SelectorTest, TheComponentFilterKeepsObjectsWithOrWithoutTheNamedComponent) {
    Child("Wall")->AddComponent<BoxCollider>();
    Child("Sign");
    auto* filter = AddFilter<SelectorComponentCondition>();
    selector->roots = {root->transform()};
    filter->targetComponentName = "BoxCollider";
    filter->expectComponent = true;
    filter->CullResultWithResearch();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Wall"}));
    // The test is now inverted. Yard carries components of its own but no BoxCollider, so it is
    // kept along with Sign.
    filter->expectComponent = false;
    filter->CullResultWithResearch();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Yard", "Sign"}));
}

TEST_F(SelectorTest, TransformCullsCompareOneValueAndRotationsReadTheWorldAngles) {
    GameObject* low = Child("Low");
    low->transform()->localPosition(Vector3(0, 1, 0));
    GameObject* high = Child("High");
    high->transform()->localPosition(Vector3(0, 5, 0));
    high->transform()->eulerAngles(Vector3(0, 0, -30));
    auto* filter = AddFilter<SelectorTransformCondition>();
    selector->roots = {root->transform()};
    selector->SearchType();
    // Flag 1 keeps values strictly above the target. The heights are 0 for Yard, 1 for Low and 5
    // for High, so Low goes although it equals the target.
    filter->targetValue = 1;
    filter->flag = 1;
    filter->CullTranformLocalPositionY();
    EXPECT_EQ(Names(), (std::vector<std::string>{"High"}));
    // Refilled before each cull, so that the comparison starts from Yard, Low and High and not
    // from what the last one left.
    selector->SearchType();
    // 330 is above 300 and passes, where a plain -30 would not; Yard and Low read 0 and go.
    filter->targetValue = 300;
    filter->CullTranformLocalRotationZ();
    EXPECT_EQ(Names(), (std::vector<std::string>{"High"})) << "-30 degrees reads as 330";
    selector->SearchType();
    filter->flag = 2;
    filter->CullTranformLocalScaleX();
    EXPECT_TRUE(selector->results.empty()) << "an unknown flag culls everything";
}

// One row of the table: type is passed in, and want is the exact result including its trailing
// space. The name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
struct FilterStrCase {
    std::string name, type, want;
};

class FilterStrings : public ::testing::TestWithParam<FilterStrCase> {};

TEST_P(FilterStrings, NameTheAssetSearch) { EXPECT_EQ(GameObjectSelector::GetFilterStr(GetParam().type), GetParam().want); }

// Only the part up to the first dot is cut, so Engine.UI.Image keeps UI.Image. Behaviour and
// GameObject are replaced by Script and Prefab, and other names go through as they are.
INSTANTIATE_TEST_SUITE_P(Types, FilterStrings,
                         ::testing::Values(FilterStrCase{"Material", "Material", "t:Material "},
                                           FilterStrCase{"NamespacedMaterial", "Engine.Material", "t:Material "},
                                           FilterStrCase{"TwoDots", "Engine.UI.Image", "t:UI.Image "},
                                           FilterStrCase{"Scripts", "Behaviour", "t:Script "},
                                           FilterStrCase{"SceneObjects", "GameObject", "t:Prefab "},
                                           FilterStrCase{"OtherNamesStay", "Pallix.Widget.UITween", "t:Widget.UITween "}),
                         [](const auto& info) { return info.param.name; });

TEST(GameObjectSelectorStatics, AssetKindsAndSubAssets) {
    // The overload for asset kinds returns no trailing space, unlike the one for type names above.
    EXPECT_EQ(GameObjectSelector::GetFilterStr(GameObjectSelector::AssetType::All), "t:object");
    EXPECT_EQ(GameObjectSelector::GetFilterStr(GameObjectSelector::AssetType::Material), "t:Material");
    EXPECT_TRUE(GameObjectSelector::IsSubAssetType(GameObjectSelector::AssetType::Sprite));
    EXPECT_FALSE(GameObjectSelector::IsSubAssetType(GameObjectSelector::AssetType::Texture));
    // Type names may carry a namespace here too: Engine.Mesh is recognised by its last part.
    EXPECT_TRUE(GameObjectSelector::IsSubAssetType("Engine.Mesh"));
    EXPECT_FALSE(GameObjectSelector::IsSubAssetType("Transform"));
}

struct RenameCase {
    std::string name, before;
    int children;
    std::string after;
};

class ChildCountRename : public ::testing::TestWithParam<RenameCase> {
protected:
    platform::testing::TestWorld t{RegisterDevToolsTypes};
};

TEST_P(ChildCountRename, ReplacesTheCountSuffix) {
    GameObject* o = GameObject::Create(GetParam().before);
    // The children share one name because only their number matters.
    for (int i = 0; i < GetParam().children; ++i) GameObject::Create("c", o->transform());
    GameObjectSelector::RenameWithChildCount(o);
    EXPECT_EQ(o->name(), GetParam().after);
}

// The text after the colon is replaced only if it reads as a whole number, with sign and spaces
// allowed: "Rocks: -4 " without children becomes Rocks:0. In a:b the tail is no number, so the
// count is appended as a:b:1. An empty tail is no number either, which gives Hedge::3.
INSTANTIATE_TEST_SUITE_P(Names, ChildCountRename,
                         ::testing::Values(RenameCase{"OldCount", "Trees:3", 12, "Trees:12"}, RenameCase{"NoCount", "Trees", 2, "Trees:2"},
                                           RenameCase{"TextAfterTheColon", "a:b", 1, "a:b:1"},
                                           RenameCase{"SignedAndSpaced", "Rocks: -4 ", 0, "Rocks:0"},
                                           RenameCase{"TrailingColon", "Hedge:", 3, "Hedge::3"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SelectorTest, HierarchyHelpers) {
    GameObject* a = Child("A");
    GameObject* b = Child("B");
    GameObject* leaf = Child("Leaf", a);
    // B and Leaf lie in different branches, and the first object above both is Yard. Without a
    // second transform the first one is returned, and two separate trees give null.
    EXPECT_EQ(GameObjectSelector::GetRootParent(b->transform(), leaf->transform()), root->transform());
    EXPECT_EQ(GameObjectSelector::GetRootParent(a->transform(), nullptr), a->transform());
    EXPECT_EQ(GameObjectSelector::GetRootParent(a->transform(), GameObject::Create("Elsewhere")->transform()), nullptr);
    // Leaf lies below A and not below B, so only a list holding A contains a parent of it.
    EXPECT_TRUE(GameObjectSelector::IsParentContain({Ref<Transform>(a->transform())}, leaf->transform()));
    EXPECT_FALSE(GameObjectSelector::IsParentContain({Ref<Transform>(b->transform())}, leaf->transform()));
    // Yard's children are A and B in that order: 3 picks the last and 2 the first. Leaf has no
    // children, so the result is null.
    EXPECT_EQ(GameObjectSelector::FirstOrLastChildren(root->transform(), 3), b->transform());
    EXPECT_EQ(GameObjectSelector::FirstOrLastChildren(root->transform(), 2), a->transform());
    EXPECT_EQ(GameObjectSelector::FirstOrLastChildren(leaf->transform(), 1), nullptr);
}

}  // namespace
