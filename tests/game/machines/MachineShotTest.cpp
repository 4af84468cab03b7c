// The machines from the game's own templates, in a running level and drawn through OpenGL on
// the offscreen driver: each runs its cycle through the controls the game gives it (the scoop
// flag the parking goal raises, the Space key and the parking goal's call for the carriage,
// the display's buttons and sliders for the loader and the arm), and the rubbish box, the
// river and the obstacles end the level. Each run keeps pictures under <build>/screenshots.

#include <gtest/gtest.h>

#include <string>

#include "game/cameras/SmoothFollow.h"
#include "game/level/Arrow.h"
#include "game/level/HitOther02.h"
#include "game/level/LevelFixture.h"
#include "game/level/StopPole.h"
#include "game/level/UI_Game.h"
#include "game/machines/CollectOrOutRubbish.h"
#include "game/machines/CraneJib.h"
#include "game/machines/Grab_Test01.h"
#include "game/machines/JointAngles.h"
#include "game/machines/Shovels.h"
#include "game/machines/Stone03.h"
#include "game/machines/UnloadControl.h"
#include "game/machines/XuanZuan.h"
#include "game/screens/UI_Lose.h"
#include "game/vehicle/PanCtrl.h"
#include "platform/backend/GlFixture.h"
#include "platform/device/InputTesting.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SplineFollower.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Find.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/Resources.h"
#include "platform/sprite2d/ClickableItem.h"
#include "platform/sprite2d/SpriteScrollbar.h"

using namespace platform;

namespace game_testing {
namespace {

constexpr int kShotWidth = 1280;
constexpr int kShotHeight = 720;

class MachineShot : public platform::testing::GlFixture {
protected:
    MachineShot() : GlFixture(RegisterGameTypes, kShotWidth, kShotHeight) { UseGameAssets(); }
    ~MachineShot() override { SceneManager::SetBuildList({}); }

    void Shot(const std::string& name) {
        RenderSystem::Current().backend(&window->backend());
        Keep(*Frame(), name);
        Undrawn();
    }
    void Undrawn() { RenderSystem::Current().backend(nullptr); }

    // Level 1 with its truck standing still: the yard the machines are set down in.
    Car* Yard() {
        Car* car = EnterLevel(t, 1);
        if (car != nullptr) PhysicsSeconds(t, 0.5f);
        Undrawn();
        return car;
    }

    static GameObject* Place(const std::string& path, const Vector3& at, float yaw, const std::string& name = "") {
        GameObject* source = Resources::Load<GameObject>(path);
        if (source == nullptr) {
            ADD_FAILURE() << "no template " << path;
            return nullptr;
        }
        GameObject* go = Instantiate(source, at, Quaternion::Euler(0.0f, yaw, 0.0f));
        if (!name.empty()) go->name(name);
        return go;
    }

    // The chase camera looks at `target` from `angle` degrees round from behind it.
    static void Watch(GameObject* target, float angle, float distance, float height) {
        SmoothFollow* f = UI_Game::instance ? UI_Game::instance->sf.get() : nullptr;
        ASSERT_NE(f, nullptr);
        f->target = target->transform();
        f->angleOffset = angle;
        f->distance = distance;
        f->height = height;
    }

    template <class Pred>
    bool StepUntil(Pred done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            if (done()) return true;
            t.Step(0.02f);
        }
        return done();
    }

    // A tap on a display object, as a finger would: down one frame, up the next.
    void Tap(const Component* on) {
        const Camera* cam = UI_Game::instance->pan->UIcamera.get();
        const Vector3 s = cam->WorldToScreenPoint(on->transform()->position());
        platform::testing::TouchBegin(7, Vector2(s.x, s.y));
        t.Step(0.02f);
        platform::testing::TouchEnd(7, Vector2(s.x, s.y));
        t.Step(0.02f);
    }

    static int Stage() { return MyGameManager::GetInstance()->targetIndex; }
    static GameObject* Below(GameObject* root, const std::string& name) {
        for (Transform* t : root->GetComponentsInChildren<Transform>(true))
            if (t->gameObject()->name() == name) return t->gameObject();
        return nullptr;
    }
    static GameObject* Child(GameObject* root, const std::string& name) {
        GameObject* found = Below(root, name);
        if (found == nullptr) ADD_FAILURE() << "no " << name << " in " << root->name();
        return found;
    }
};

TEST_F(MachineShot, TheDiggerScoopsThePileAndLoadsTheTruck) {
    if (!window) return;
    ASSERT_NE(Yard(), nullptr);
    // Beside the level's lane, facing west: the pile in front of it, the dump truck on its right.
    GameObject* digger = Place("Vehicles/Digger", Vector3(-8, 0.7f, -7), 270.0f, "SeperatedTemp01");
    GameObject* pile = Place("Machines/StonePile", Vector3(-14.7f, 0, -6.55f), 0.0f);
    GameObject* truck = Place("Vehicles/DumpTruck", Vector3(-9.05f, 0.7f, -0.79f), 270.0f, "Truck");
    ASSERT_TRUE(digger && pile && truck);
    Ref<GameObject> pileRef(pile);
    Watch(digger, 110.0f, 14.0f, 11.0f);
    PhysicsSeconds(t, 1.0f);
    Shot("digger-ready");

    auto* grab = digger->GetComponent<Grab_Test01>();
    const int stage = Stage();
    grab->isScoop01 = true;  // what the parking goal does
    ASSERT_TRUE(StepUntil([&] { return grab->isZuan; }, 15.0f)) << "the curl did not end";
    ASSERT_TRUE(StepUntil([&] { return !pileRef; }, 5.0f)) << "the shovel never touched the pile";
    EXPECT_TRUE(Child(digger, "ShovelLoad")->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return grab->isUnScoop; }, 10.0f));
    ASSERT_TRUE(StepUntil([&] { return Below(truck, "Load1") != nullptr; }, 10.0f));
    Shot("digger-tipping");

    ASSERT_TRUE(StepUntil([&] { return Stage() == stage + 1; }, 30.0f)) << "the digger never came back to rest";
    EXPECT_FALSE(grab->isReset01 || grab->isResetZuan || grab->isUnScoop);
    EXPECT_EQ(grab->stoneIndex, 2);
    EXPECT_NEAR(grab->body->localEulerAngles().y, 0.0f, 0.01f);
    // The load lies in the carriage, and the carriage shows its stones.
    GameObject* load = Child(truck, "Load1");
    ASSERT_NE(load, nullptr);
    EXPECT_TRUE(load->activeSelf());
    const Vector3 inBed = truck->transform()->InverseTransformPoint(load->transform()->position());
    // Inside the carriage: across its floor, between its back edge and its front wall, below
    // the top of its sides.
    EXPECT_LT(std::fabs(inBed.x), 1.2f) << "x " << inBed.x;
    EXPECT_GT(inBed.z, -3.5f) << "z " << inBed.z;
    EXPECT_LT(inBed.z, 1.1f) << "z " << inBed.z;
    EXPECT_GT(inBed.y, 0.6f) << "y " << inBed.y;
    EXPECT_LT(inBed.y, 1.7f) << "y " << inBed.y;
    for (MeshRenderer* stone : Child(truck, "BedStones")->GetComponentsInChildren<MeshRenderer>(true)) EXPECT_TRUE(stone->enabled());
    Watch(digger, 20.0f, 13.0f, 12.0f);  // round to where the yard's tree does not hide the shovel
    PhysicsSeconds(t, 3.0f);
    Shot("digger-done");
}

TEST_F(MachineShot, TheDumpTruckTipsItsLoadOutAndMovesTheLevelOn) {
    if (!window) return;
    ASSERT_NE(Yard(), nullptr);
    GameObject* truck = Place("Vehicles/DumpTruck", Vector3(-6, 0.7f, -6), 0.0f, "Truck");
    ASSERT_NE(truck, nullptr);
    PhysicsSeconds(t, 1.0f);
    // Three sacks in the carriage.
    std::vector<Ref<GameObject>> sacks;
    for (int i = 0; i < 3; ++i)
        sacks.emplace_back(Place("Machines/RubbishPiece", truck->transform()->TransformPoint(Vector3(-0.6f + 0.6f * i, 1.6f, -1.6f + 0.5f * i)), 0.0f));
    Watch(truck, 100.0f, 13.0f, 4.0f);
    PhysicsSeconds(t, 2.0f);
    Shot("dumptruck-loaded");
    for (const auto& s : sacks) {
        ASSERT_TRUE(s);
        EXPECT_GT(truck->transform()->InverseTransformPoint(s->transform()->position()).y, 0.6f) << "a sack fell through the carriage";
    }

    auto* unload = truck->GetComponent<UnloadControl>();
    GameObject* door = unload->door.get();
    const int stage = Stage();
    platform::testing::PressKey(KeyCode::Space);
    t.Step(0.02f);
    platform::testing::ReleaseKey(KeyCode::Space);
    EXPECT_TRUE(unload->isUp);
    Watch(truck, 100.0f, 13.0f, 4.0f);  // the carriage turned the camera behind the truck
    PhysicsSeconds(t, 1.4f);
    EXPECT_NEAR(unload->carriage->transform()->localEulerAngles().z, 315.0f, 0.5f);
    EXPECT_NEAR(door->transform()->localEulerAngles().z, 39.0f, 0.1f);
    Shot("dumptruck-open");

    ASSERT_TRUE(StepUntil([&] { return Stage() == stage + 1; }, 3.0f));
    EXPECT_FALSE(unload->isUp);
    EXPECT_NEAR(unload->carriage->transform()->localEulerAngles().z, 270.0f, 0.5f);
    EXPECT_NEAR(joints::SignedAbove180(door->transform()->localEulerAngles().z), 0.0f, 0.1f);
    // The sacks slid out behind the truck, and have their grip back.
    int out = 0;
    for (const auto& s : sacks) {
        const Vector3 local = truck->transform()->InverseTransformPoint(s->transform()->position());
        if (local.z < -3.3f) ++out;
        EXPECT_FLOAT_EQ(s->GetComponent<BoxCollider>()->material()->dynamicFriction, 0.5f);
    }
    EXPECT_GE(out, 2) << "the load stayed in the carriage";
    Shot("dumptruck-closed");
}

TEST_F(MachineShot, TheLoaderRunsUpToTheTruckAndHooksItsLoadOn) {
    if (!window) return;
    Car* car = Yard();
    ASSERT_NE(car, nullptr);
    GameObject* loader = Place("Machines/Loader", Vector3::zero(), 0.0f);
    ASSERT_NE(loader, nullptr);
    // The run ends with the bucket over the truck's bed, from the truck's left.
    const Vector3 bed = car->transform()->TransformPoint(Vector3(0, 0, -1.15f));
    GameObject* rig = Child(loader, "LoaderRig");
    rig->transform()->position(Vector3(bed.x - 10.35f, 0, bed.z));
    rig->transform()->rotation(Quaternion::Euler(0, 90, 0));
    GameObject* site = GameObject::Create("ConstructionPos02");
    GameObject* nextSpace = GameObject::Create("NextSpace");
    GameObject* usedSpace = GameObject::Create("UsedSpace");
    Ref<GameObject> used(usedSpace);
    auto* xz = Child(loader, "LoaderBody")->GetComponent<XuanZuan>();
    xz->trueParkingSpace01 = nextSpace;
    xz->trueParkingSpace02 = usedSpace;
    t.Step(0.02f);
    EXPECT_EQ(nextSpace->transform()->localScale(), Vector3::zero());
    Watch(car->gameObject(), 200.0f, 14.0f, 6.0f);
    PhysicsSeconds(t, 0.5f);
    Shot("loader-ready");

    Tap(Child(loader, "LoaderForward")->GetComponent<ClickableItem>());
    EXPECT_TRUE(xz->isActive);
    EXPECT_FALSE(MyGameManager::GetInstance()->isCanControll);
    ASSERT_TRUE(StepUntil([&] { return xz->isForward; }, 8.0f));
    GameObject* load = xz->rubbish.get();
    EXPECT_EQ(load->transform()->parent(), car->transform());
    const Vector3 inBed = car->transform()->InverseTransformPoint(load->transform()->position());
    EXPECT_LT(std::fabs(inBed.x), 1.1f);
    EXPECT_NEAR(inBed.z, -1.15f, 1.8f);
    PhysicsSeconds(t, 2.0f);
    Shot("loader-tipping");

    ASSERT_TRUE(StepUntil([&] { return MyGameManager::GetInstance()->isCanControll; }, 6.0f));
    EXPECT_EQ(Arrow::instanse->target.get(), site->transform());
    EXPECT_EQ(nextSpace->transform()->localScale(), Vector3::one());
    t.Step(0.02f);
    EXPECT_FALSE(used);

    Tap(Child(loader, "LoaderBack")->GetComponent<ClickableItem>());
    SplineFollower* follower = xz->aa.get();
    ASSERT_TRUE(StepUntil([&] { return !xz->isActive; }, 10.0f));
    EXPECT_LE(follower->position, 0.5f);
    Shot("loader-back");
}

TEST_F(MachineShot, TheRubbishArmFollowsItsButtonsAndItsSliders) {
    if (!window) return;
    Car* car = Yard();
    ASSERT_NE(car, nullptr);
    GameObject* arm = Place("Machines/RubbishArm", Vector3::zero(), 0.0f);
    arm->transform()->SetParent(car->transform(), false);
    arm->transform()->localPosition(Vector3(0, 1.0f, 3.3f));
    GameObject* buttons = Place("Machines/ArmButtons", Vector3(0, 100, 0), 0.0f);
    auto* driver = buttons->GetComponent<CollectOrOutRubbish>();
    auto* shovel = Child(arm, "Shovels")->GetComponent<Shovels>();
    auto* jib = Child(arm, "CraneJib")->GetComponent<CraneJib>();
    driver->shovels = shovel;  // the level's wiring
    driver->craneJib = jib;
    Watch(car->gameObject(), 250.0f, 11.0f, 4.0f);
    PhysicsSeconds(t, 0.5f);

    Tap(Child(buttons, "Collect")->GetComponent<ClickableItem>());
    Watch(car->gameObject(), 250.0f, 11.0f, 4.0f);  // the buttons turned the camera behind
    PhysicsSeconds(t, 4.0f);
    EXPECT_NEAR(joints::SignedFrom180(jib->transform()->localEulerAngles().x), -50.0f, 0.5f) << "the jib did not rise";
    EXPECT_NEAR(shovel->transform()->localEulerAngles().z, 0.0f, 0.5f) << "the shovel did not curl";
    Shot("arm-collect");
    Tap(Child(buttons, "Out")->GetComponent<ClickableItem>());
    PhysicsSeconds(t, 4.0f);
    EXPECT_NEAR(shovel->transform()->localEulerAngles().z, 100.0f, 0.5f) << "the shovel did not tip";
    Object::Destroy(buttons);

    // The sliders take over: the shovel's slider pulled to its far end lifts the lip to 0.
    GameObject* sliders = Place("Machines/ArmSliders", Vector3(0, 100, 0), 0.0f);
    shovel->isActive = jib->isActive = false;
    t.Step(0.02f);
    auto* bar = Child(sliders, "ShovelSlider")->GetComponent<SpriteScrollbar>();
    const Camera* cam = UI_Game::instance->pan->UIcamera.get();
    const Vector3 from = cam->WorldToScreenPoint(bar->thumb->position());
    const Vector3 to = cam->WorldToScreenPoint(bar->transform()->TransformPoint(bar->trackEnd));
    platform::testing::TouchBegin(8, Vector2(from.x, from.y));
    t.Step(0.02f);
    for (int i = 1; i <= 10; ++i) {
        const float f = i / 10.0f;
        platform::testing::TouchMove(8, Vector2(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f));
        t.Step(0.02f);
    }
    platform::testing::TouchEnd(8, Vector2(to.x, to.y));
    EXPECT_NEAR(bar->Value(), 1.0f, 0.02f);
    PhysicsSeconds(t, 3.5f);
    EXPECT_NEAR(shovel->transform()->localEulerAngles().z, 0.0f, 2.0f);
    Shot("arm-sliders");
}

TEST_F(MachineShot, SacksInTheRubbishBoxWinTheLevel) {
    if (!window) return;
    Car* car = Yard();
    ASSERT_NE(car, nullptr);
    GameObject* box = Place("Machines/RubbishBox", Vector3(-5, 0, -10), 0.0f);
    ASSERT_NE(box, nullptr);
    Place("Machines/RubbishPiece", Vector3(-8, 0.5f, -10), 0.0f);
    Watch(box, 30.0f, 9.0f, 5.0f);
    PhysicsSeconds(t, 1.0f);
    Shot("rubbishbox-empty");
    EXPECT_FALSE(MyGameManager::GetInstance()->isWin) << "a sack outside the box does not count";
    EXPECT_EQ(MyGameManager::GetInstance()->curLevelTotalNum, 1);
    Place("Machines/RubbishPiece", Vector3(-5, 2.0f, -10), 0.0f);
    ASSERT_TRUE(StepUntil([] { return FindObjectOfType<UI_Win>() != nullptr; }, 3.0f));
    EXPECT_TRUE(MyGameManager::GetInstance()->isWin);
    for (int i = 0; i < 90; ++i) t.Step(1.0f / 60.0f);
    Shot("rubbishbox-win");
}

TEST_F(MachineShot, TheHazardsAlongTheWay) {
    if (!window) return;
    Car* car = Yard();
    ASSERT_NE(car, nullptr);
    car->gameObject()->AddComponent<HitOther02>();  // the sensor a river level puts on its vehicle
    GameObject* barrier = Place("Machines/BarrierArm", Vector3(-3.2f, 0, -6), 0.0f);
    Place("Machines/Blinker", Vector3(-3.8f, 0, -6.6f), 0.0f);
    Place("Machines/Obstacle", Vector3(4.0f, 0, -8), 0.0f);
    GameObject* mover = Place("Machines/MovingObstacle", Vector3(0, 0, 6), 0.0f);
    Place("Machines/River", Vector3(0, 0, -4), 90.0f);
    ASSERT_TRUE(barrier && mover);
    GameObject* crate = Child(mover, "Mover");
    t.Step(0.02f);
    const Vector3 crateAt = crate->transform()->position();
    PhysicsSeconds(t, 3.0f);
    EXPECT_NEAR(Vector3::Distance(crate->transform()->position(), crateAt), 6.0f, 0.1f);
    PhysicsSeconds(t, 3.5f);
    // The arm is on its way up, the crate has moved, the light is red or at rest.
    EXPECT_GT(Child(barrier, "Arm")->transform()->localEulerAngles().y, 180.0f);
    Shot("hazards");

    // Driving on into the river loses the level 0.6 s after the water.
    Autopilot* pilot = StartAutopilot(car, 1);
    ASSERT_TRUE(StepUntil([] { return MyGameManager::GetInstance()->isLose; }, 20.0f)) << pilot->where();
    EXPECT_NEAR(car->transform()->position().z, -4.0f, 6.0f) << "lost away from the river";
    EXPECT_NE(FindObjectOfType<UI_Lose>(), nullptr);
    for (int i = 0; i < 60; ++i) t.Step(1.0f / 60.0f);
    Shot("hazards-river-lose");
}

}  // namespace
}  // namespace game_testing
