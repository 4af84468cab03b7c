// The batch-edit tools: material swaps over a selection, re-targeting references by path,
// the template list, the pose copy of a template replacement and the layout viewer's anchors.

#include <gtest/gtest.h>

#include "devtools/DevToolsTypes.h"
#include "devtools/MaterialReplace.h"
#include "devtools/RectTransformInfoViewer.h"
#include "devtools/SceneObjectPrefabList.h"
#include "devtools/SceneObjectPrefabReplace.h"
#include "devtools/SearchLocalTransform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace {

// Gives each test a world with the tool types registered and a root object, "Truck", which carries
// the tools. The world is declared first because the root is created in it.
class BatchEditTest : public ::testing::Test {
protected:
    platform::testing::TestWorld t{RegisterDevToolsTypes};
    GameObject* root = GameObject::Create("Truck");
    GameObject* Child(const std::string& name, GameObject* parent) { return GameObject::Create(name, parent->transform()); }
};

TEST_F(BatchEditTest, MaterialPairsApplyInTurnToEveryCollectedRenderer) {
    Material* a = Material::Create(nullptr);
    Material* b = Material::Create(nullptr);
    Material* c = Material::Create(nullptr);
    auto* body = Child("Body", root)->AddComponent<MeshRenderer>();
    // Three slots cover the three outcomes: the first is changed by both pairs, the second only by
    // the last pair, and the empty one must stay empty without shifting the others.
    body->sharedMaterials({Ref<Material>(a), Ref<Material>(b), Ref<Material>()});
    auto* selector = root->AddComponent<GameObjectSelector>();
    // Reset is what the editor calls on a newly added component, so the test calls it on each of
    // the three in the order they were added.
    selector->Reset();
    auto* filter = root->AddComponent<SelectorRendererCondition>();
    filter->Reset();
    auto* swap = root->AddComponent<MaterialReplace>();
    swap->Reset();
    swap->oldMaterials = {a, b};
    swap->newMaterials = {b, c};
    // The filter has to gather the renderers before the swap runs, since Replace works on what was
    // collected.
    filter->CullResultWithResearch();
    swap->Replace();
    ASSERT_EQ(body->sharedMaterials().size(), 3u);
    EXPECT_EQ(body->sharedMaterials()[0].get(), c) << "A became B, and then B became C";
    EXPECT_EQ(body->sharedMaterials()[1].get(), c);
    EXPECT_EQ(body->sharedMaterials()[2].get(), nullptr);
}

TEST_F(BatchEditTest, ReferencesFollowTheirPathsBelowTheObjectWithWordsReplaced) {
    GameObject* oldBody = GameObject::Create("OldTruck");
    // The old wheel sits below a different root but at a matching path, so only the word "Old"
    // separates its path from that of the new wheel.
    GameObject* oldWheel = Child("OldWheel", Child("Body", oldBody));
    oldWheel->transform()->localPosition(Vector3(1, 2, 3));
    oldWheel->SetActive(false);
    GameObject* newWheel = Child("NewWheel", Child("Body", root));
    GameObject* inside = Child("Cab", root);
    auto* search = root->AddComponent<SearchLocalTransform>();
    // Entry i of the target list belongs to entry i of the path list. The first target lies
    // outside the root and must be looked up; the second is already below it.
    search->targetList = {oldWheel->transform(), inside->transform()};
    search->childPathList = {"Body/OldWheel", "Cab"};
    search->oldStrings = {"Old"};
    search->newStrings = {"New"};
    search->trackActiveValue = true;
    // For the first entry "Body/OldWheel" becomes "Body/NewWheel", which is looked up below Truck.
    // The reference then moves to the object found, which also takes over the old one's local
    // position and, with trackActiveValue on, its inactive state.
    search->SearchLocal();
    EXPECT_EQ(search->targetList[0].get(), newWheel->transform());
    EXPECT_EQ(search->childPathList[0], "Body/NewWheel") << "the path used is stored back";
    EXPECT_EQ(newWheel->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_FALSE(newWheel->activeSelf()) << "the active state follows";
    EXPECT_EQ(search->targetList[1].get(), inside->transform()) << "a target already below is left alone";
    EXPECT_EQ(search->childPathList[1], "Cab");

    // Works the other way round, deriving each path from its target. It rebuilds the whole list,
    // so a target added without a path gets its entry here and the two lists are in step again.
    search->FreshPathList();
    EXPECT_EQ(search->childPathList, (std::vector<std::string>{"Body/NewWheel", "Cab"}));
    search->targetList.emplace_back(GameObject::Create("Elsewhere")->transform());
    search->FreshPathList();
    EXPECT_EQ(search->childPathList[2], "") << "not below the object";
}

TEST_F(BatchEditTest, AMissingChildOrAListOutOfStepIsReported) {
    GameObject* outside = GameObject::Create("Mirror");
    auto* search = root->AddComponent<SearchLocalTransform>();
    search->targetList = {outside->transform()};
    search->childPathList = {"Cab/Mirror"};
    // Truck has no child "Cab", so the lookup fails. The reference keeps its old target and is not
    // cleared.
    search->SearchLocalAndKeepPosition();
    EXPECT_TRUE(t.log().Contains("Truck Can not find Cab/Mirror", LogLevel::Error));
    EXPECT_EQ(search->targetList[0].get(), outside->transform());
    // One target against no paths: the lists can no longer be paired, so the search reports the
    // mismatch.
    search->childPathList.clear();
    search->SearchLocal();
    EXPECT_TRUE(t.log().Contains("Error Path List Count", LogLevel::Error));
}

TEST_F(BatchEditTest, TheTemplateListSortsReportsClashesAndFindsTheLastOfAName) {
    auto* list = root->AddComponent<SceneObjectPrefabList>();
    GameObject* first = GameObject::Create("Cone");
    GameObject* second = GameObject::Create("Cone");
    // Sorting drops the empty entry and leaves Arrow, Barrel, Cone, Cone. The clash is therefore
    // reported at indices 2 and 3, the sorted places, and not at 1 and 4 where the cones stand
    // now.
    list->prefabs = {GameObject::Create("Barrel"), first, Ref<GameObject>(), GameObject::Create("Arrow"), second};
    // With two cones in the list the later one wins, and the lookup is case-sensitive.
    EXPECT_EQ(list->GetPrefab("Cone"), second);
    EXPECT_EQ(list->GetPrefab("cone"), nullptr);
    list->SortPrefabList();
    ASSERT_EQ(list->prefabs.size(), 4u);
    EXPECT_EQ(list->prefabs[0]->name(), "Arrow");
    EXPECT_TRUE(t.log().Contains("TruckError name Conflict with element index 2 and 3", LogLevel::Error));
}

TEST_F(BatchEditTest, AReplacementTakesTheOldObjectsPlaceOrderAndPose) {
    // A and C stand on either side of Old, so index 1 can come only from taking over Old's place;
    // adding at the front or the end would give another number.
    GameObject* a = Child("A", root);
    GameObject* old = Child("Old", root);
    Child("C", root);
    old->transform()->localPosition(Vector3(4, 0, 0));
    old->transform()->localScale(Vector3(2, 2, 2));
    GameObject* fresh = GameObject::Create("Template(Clone)");
    fresh->transform()->localScale(Vector3(3, 3, 3));
    // With these flags the new object takes name, parent, order and local position from the old
    // one but keeps its own scale of 3 instead of the old 2.
    SceneObjectPrefabReplace::CopyTransformInfo(old->transform(), fresh->transform(), false, true);
    EXPECT_EQ(fresh->name(), "Old");
    EXPECT_EQ(fresh->transform()->parent(), root->transform());
    EXPECT_EQ(fresh->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(fresh->transform()->localPosition(), Vector3(4, 0, 0));
    EXPECT_EQ(fresh->transform()->localScale(), Vector3(3, 3, 3)) << "its own scale kept";
    (void)a;
}

// Adds a 400 by 200 panel with one item in it, so that anchor fractions turn into round numbers.
class LayoutViewerTest : public BatchEditTest {
protected:
    RectTransform* parent = RectTransform::Create("Panel");
    RectTransform* item = RectTransform::Create("Item", parent);
    void SetUp() override { parent->sizeDelta(Vector2(400, 200)); }
};

TEST_F(LayoutViewerTest, APointAnchorReadsAsItsAnchorPlusThePositionOverTheSize) {
    item->anchorMin(Vector2(0.25f, 0.5f));
    item->anchorMax(Vector2(0.25f, 0.5f));
    item->pivot(Vector2(0, 1));
    item->anchoredPosition(Vector2(40, -20));
    // Expected is x = 0.25 + 40 / 400 = 0.35 and y = 0.5 - 20 / 200 = 0.4. The pivot set above
    // plays no part in the sum.
    const Vector2 at = RectTransformInfoViewer::CaculateInParentAnchor(item);
    EXPECT_NEAR(at.x, 0.25f + 40.0f / 400, 1e-5f);
    EXPECT_NEAR(at.y, 0.5f - 20.0f / 200, 1e-5f);
    // A width of 0 would mean dividing by zero, so x falls back to the middle, 0.5. The panel
    // itself has no rectangle above it and gets the middle on both axes.
    parent->sizeDelta(Vector2(0, 200));
    EXPECT_FLOAT_EQ(RectTransformInfoViewer::CaculateInParentAnchor(item).x, 0.5f) << "a parent without width";
    EXPECT_EQ(RectTransformInfoViewer::CaculateInParentAnchor(parent), Vector2(0.5f, 0.5f)) << "no rectangle parent";
}

TEST_F(LayoutViewerTest, PointAnchoringKeepsTheRectanglesSizeAndPlace) {
    item->anchorMin(Vector2(0, 0));
    item->anchorMax(Vector2(0.5f, 1));
    // On stretched anchors the size is relative to the anchored span: width is 0.5 * 400 - 20 =
    // 180 and height is 200 - 40 = 160.
    item->sizeDelta(Vector2(-20, -40));
    item->anchoredPosition(Vector2(10, 5));
    Vector3 before[4];
    item->GetWorldCorners(before);
    auto* viewer = item->gameObject()->AddComponent<RectTransformInfoViewer>();
    viewer->Reset();
    t.Step();
    EXPECT_FLOAT_EQ(viewer->valueInfo.rectSize.x, 180);
    // Collapses the stretched anchors to a single point. Size and position must be rewritten along
    // with them, or the rectangle would shift, so the world corners are compared before and after.
    viewer->SetAllAnchorToParentAnchor();
    EXPECT_EQ(item->anchorMin(), item->anchorMax());
    Vector3 after[4];
    item->GetWorldCorners(after);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(after[i].x, before[i].x, 1e-3f);
        EXPECT_NEAR(after[i].y, before[i].y, 1e-3f);
    }
    // A null target is reported in the log and the call returns without touching anything.
    RectTransformInfoViewer::SetToParentAnchorByAxis(nullptr, Vector2(), 0);
    EXPECT_TRUE(t.log().Contains("SetToParentAnchorByAxis Null targetRect value", LogLevel::Error));
}

}  // namespace
