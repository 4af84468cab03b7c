// The display's smaller pieces: the rubbish bar, the item that keeps a drag from turning the
// camera, the floating label, the guide arrow and the bed sensor's tag.

#include <gtest/gtest.h>

#include <string>

#include "game/GameFixture.h"
#include "game/flow/MyGameManager.h"
#include "game/level/Arrow.h"
#include "game/level/CollectRubbishes.h"
#include "game/level/DecreaseTime.h"
#include "game/level/Process.h"
#include "game/level/UIItemTool01.h"
#include "platform/render/MeshRenderer.h"
#include "platform/sprite2d/ClickableItem.h"
#include "platform/sprite2d/ClippedSprite.h"
#include "platform/sprite2d/TextMesh.h"

using namespace platform;

namespace game_testing {
namespace {

// Builds each small display component on bare objects, with no level loaded, and drives it by
// frame steps or direct calls. The game manager is the shared state: the cases write the level,
// the requirement and the collected list there, and read back what the components set, such as the
// camera drag flag and the arrow's target index. Fields and manager values that a component needs
// at its start are filled in before the first step. The arrow cases use a vehicle with the arrow
// as its child and a separate space that holds the target.
class HudPieces : public GameTest {
protected:
    static MyGameManager* Game() { return MyGameManager::GetInstance(); }
    static void Collected(int n) {
        Game()->collectRubbishes.clear();
        for (int i = 0; i < n; ++i) Game()->collectRubbishes.emplace_back(GameObject::Create("Rubbish"));
    }
};

struct FractionCase {
    const char* name;
    int required;
    int collected;
    float fraction;
};

class RubbishFraction : public HudPieces, public ::testing::WithParamInterface<FractionCase> {};

TEST_P(RubbishFraction, ShareOfTheRequirement) {
    Game()->curLevelTotalNum = GetParam().required;
    Collected(GetParam().collected);
    // The share is collected / required, capped at 1: 2 of 4 gives 0.5, and 3 of 2 gives 1 rather
    // than 1.5. With nothing required the result is 0, whatever is loaded, instead of a division
    // by zero.
    EXPECT_FLOAT_EQ(Process::CollectedFraction(), GetParam().fraction);
}

INSTANTIATE_TEST_SUITE_P(Requirements, RubbishFraction,
                         ::testing::Values(FractionCase{"NothingRequired", 0, 0, 0.0f}, FractionCase{"NothingRequiredSomeLoaded", 0, 2, 0.0f},
                                           FractionCase{"Half", 4, 2, 0.5f}, FractionCase{"MoreThanRequired", 2, 3, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudPieces, TheRubbishBarBlinksWhileAlmostEmptyAndStopsAsItFills) {
    GameObject* go = GameObject::Create("RubbishBar");
    auto* clip = go->AddComponent<ClippedSprite>();
    auto* bar = go->AddComponent<Process>();
    bar->cs = clip;
    Game()->curLevelTotalNum = 4;
    t.StepSeconds(0.2f);
    EXPECT_TRUE(bar->isBlinking());
    t.StepSeconds(0.25f);
    EXPECT_LT(clip->color().a, 1.0f) << "fading";
    Collected(4);
    // The bar fills over time towards the fraction, here 4 of 4. After half a second it only has
    // to be past 0.05, with the blink ended and the faded colour back at white; a height near 1 is
    // expected three seconds later.
    t.StepSeconds(0.5f);
    EXPECT_GT(clip->clipRect().height, 0.05f);
    EXPECT_FALSE(bar->isBlinking());
    EXPECT_EQ(clip->color(), Color::white());
    t.StepSeconds(3.0f);
    EXPECT_NEAR(clip->clipRect().height, 1.0f, 0.1f);
}

TEST_F(HudPieces, AHeldToolItemKeepsADragFromTurningTheCamera) {
    GameObject* go = GameObject::Create("Tool");
    auto* item = go->AddComponent<ClickableItem>();
    go->AddComponent<UIItemTool01>();
    // No frame is stepped before this, so the item's events must be bound as soon as the component
    // is added, which is why the ClickableItem exists before it.
    item->OnDown.Invoke();
    EXPECT_FALSE(Game()->SliderTouchIsActive);
    item->OnUp.Invoke();
    EXPECT_TRUE(Game()->SliderTouchIsActive);
    go->GetComponent<UIItemTool01>()->enabled(false);
    item->OnDown.Invoke();
    EXPECT_TRUE(Game()->SliderTouchIsActive) << "unbound while disabled";
}

TEST_F(HudPieces, TheFloatingLabelRisesFadesAndGoes) {
    GameObject* label = GameObject::Create("Label");
    GameObject* text = GameObject::Create("Text");
    text->transform()->SetParent(label->transform(), false);
    auto* mesh = text->AddComponent<TextMesh>();
    // A Ref turns false when its object is destroyed, so the end can be checked without touching
    // the dead object through label.
    Ref<GameObject> alive(label);
    label->AddComponent<DecreaseTime>();
    t.StepSeconds(0.6f);
    EXPECT_NEAR(label->transform()->position().y, 1.0f, 1e-4f);
    EXPECT_LT(mesh->color().a, 0.6f);
    EXPECT_GT(mesh->color().r, mesh->color().g) << "towards red";
    t.StepSeconds(0.5f);
    EXPECT_FALSE(alive);
}

// ---------------------------------------------------------------------------------------------
// The guide arrow

class GuideArrow : public HudPieces {
protected:
    Arrow* Make(const std::string& parentName, Transform* target) {
        GameObject* vehicle = GameObject::Create(parentName);
        GameObject* go = GameObject::Create("Arrow");
        go->transform()->SetParent(vehicle->transform(), false);
        go->AddComponent<MeshRenderer>();
        auto* arrow = go->AddComponent<Arrow>();
        arrow->mr = go->GetComponent<MeshRenderer>();
        arrow->targets = {target};
        // Three different heights, so that the pose picked can be told from the others; the case
        // below expects the first.
        arrow->initPoses = {Vector3(0, 3, 0), Vector3(0, 2, 0), Vector3(0, 4, 0)};
        arrow->initScales = {Vector3(1, 1, 1), Vector3(1, 1, 1), Vector3(1, 1, 1)};
        return arrow;
    }
    static Transform* Space(float z) {
        GameObject* space = GameObject::Create("Space");
        space->transform()->position(Vector3(0, 0, z));
        // Starts at scale zero, so the scale of one seen later shows that the arrow made the space
        // appear.
        space->transform()->localScale(Vector3::zero());
        GameObject* target = GameObject::Create("Target");
        target->transform()->SetParent(space->transform(), false);
        return target->transform();
    }
};

TEST_F(GuideArrow, PointsAtItsTargetAndShowsWhileItIsFarAway) {
    Transform* target = Space(20.0f);
    Arrow* arrow = Make("Truck", target);
    t.Step();
    EXPECT_EQ(Arrow::instanse.get(), arrow);
    EXPECT_EQ(Game()->targetCount, 1);
    EXPECT_EQ(target->parent()->localScale(), Vector3::one()) << "its space appears";
    EXPECT_EQ(target->localPosition(), Vector3(0, 3, 0)) << "the marker takes the arrow's first pose";
    EXPECT_EQ(arrow->transform()->localPosition(), Vector3(0, 3, 0));
    EXPECT_TRUE(arrow->mr->enabled());
    // Arrow and target both stand at y = 3, so the direction between them is level and runs
    // straight along z.
    EXPECT_NEAR(arrow->transform()->forward().z, 1.0f, 1e-4f);
    // The space is at z = 20, which leaves a distance of 9, below the limit of 10.
    arrow->transform()->parent()->position(Vector3(0, 0, 11));
    t.Step();
    EXPECT_FALSE(arrow->mr->enabled()) << "within 10 units";
    arrow->target = {};
    t.Step();
    EXPECT_FALSE(arrow->mr->enabled());
}

struct DropCase {
    int level;
    const char* parent;
    bool keeps;
};

class ArrowDrops : public GuideArrow, public ::testing::WithParamInterface<DropCase> {};

TEST_P(ArrowDrops, SomeLevelsStartWithoutATarget) {
    Game()->curLevel = GetParam().level;
    Arrow* arrow = Make(GetParam().parent, Space(20.0f));
    t.Step();
    EXPECT_EQ(static_cast<bool>(arrow->target), GetParam().keeps);
    // A dropped target still counts as taken: level 6 under Truck ends without a target but with
    // index 1. Of the levels in the table, 10 alone leaves the index at 0.
    EXPECT_EQ(Game()->targetIndex, GetParam().level == 10 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, ArrowDrops,
                         ::testing::Values(DropCase{3, "Truck", true}, DropCase{6, "Truck", false}, DropCase{6, "Car", true},
                                           DropCase{7, "Seperated", false}, DropCase{7, "Truck", true}, DropCase{9, "Truck", true},
                                           DropCase{10, "Car", false}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level) + info.param.parent; });

TEST_F(GuideArrow, SelfTestLogsTheWordsStartingWithAInReverseOrder) {
    Arrow* arrow = Make("Car", Space(20.0f));
    // Called without a step and compared with the whole log, so one further line would fail it;
    // the order is reverse alphabetical.
    arrow->Test007();
    std::vector<std::string> lines;
    for (const auto& e : t.log().entries()) lines.push_back(e.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"avocado", "apricot", "apple", "anise", "almond"}));
}

TEST_F(HudPieces, TheBedSensorTagsItself) {
    GameObject* bed = GameObject::Create("Bed");
    bed->AddComponent<CollectRubbishes>();
    t.Step();
    EXPECT_TRUE(bed->CompareTag("CarBox"));
}

}  // namespace
}  // namespace game_testing
