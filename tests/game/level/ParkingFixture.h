#pragma once
// A parking space built in code, with its two gates, beside a display that drives the authored
// truck. The truck is kinematic, so a test puts it exactly where it wants: parked with a chosen
// heading error and sideways offset, or away from the space. Every level's template is an empty
// stand-in here, so the display boots on any level without a yard around it.
//
// Physics runs at an exact binary step (1/64 s, one step a frame), so gate times add up
// exactly.

#include <string>

#include "game/GameFixture.h"
#include "game/flow/MyGameManager.h"
#include "game/level/StopCube.h"
#include "game/level/TrueParkingSpace.h"
#include "game/level/TrueParkingSpace02.h"
#include "game/level/UI_Game.h"
#include "game/vehicle/Car.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/VehicleController.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Image.h"

namespace game_testing {

constexpr float kStep = 1.0f / 64.0f;

class ParkingTest : public GameTest {
protected:
    ParkingTest() { platform::Time::fixedDeltaTime(kStep); }

    // The truck, the display on `level`, and a space of type T at the origin facing `yaw`.
    template <class T>
    T* Build(int level, float yaw = 0.0f) {
        using namespace platform;
        MyGameManager::GetInstance()->curLevel = level;
        truck = Truck("Car", Vector3(0, 0.7f, -30));
        truck->GetComponent<Car>()->car()->rigid()->isKinematic(true);
        ui = GameObject::Create("Display")->AddComponent<UI_Game>();
        ui->carTarget = truck->GetComponent<Car>();  // whichever slot the level's table names
        Image** bars[6] = {&bar, &bg, &img, &bar2, &bg2, &img2};
        const char* names[6] = {"Bar", "Bg", "Img", "Bar02", "Bg02", "Img02"};
        for (int i = 0; i < 6; ++i) *bars[i] = GameObject::Create(names[i])->AddComponent<Image>();
        ui->progressBar = bar, ui->p_bg = bg, ui->p_img = img;
        ui->progressBar02 = bar2, ui->p_bg02 = bg2, ui->p_img02 = img2;

        GameObject* go = GameObject::Create("TrueParkingSpace");
        go->transform()->rotation(Quaternion::Euler(0, yaw, 0));
        for (int i = 0; i < 2; ++i) {
            GameObject* g = GameObject::Create(i == 0 ? "StopCube1" : "StopCube2");
            g->transform()->SetParent(go->transform(), false);
            g->transform()->localPosition(Vector3(0, 1, i == 0 ? 2.5f : -2.5f));
            g->AddComponent<BoxCollider>()->isTrigger(true);
            gates[i] = g->AddComponent<StopCube>();
        }
        T* space = go->AddComponent<T>();
        space->cube1 = gates[0];
        space->cube2 = gates[1];
        space->cube1_z = 2.5f;
        space->cube2_z = -2.5f;
        space->winObj = Resources::Load<GameObject>("UI_Win");
        Steps(1);
        // As the guide arrow does: the space appears.
        go->transform()->localScale(Vector3::one());
        spaceObject = go;
        return space;
    }

    // The truck in the space (its bed over the centre), `heading` degrees off the space's yaw
    // and `sideways` units to the space's right.
    void Park(float heading, float sideways = 0.0f) {
        using namespace platform;
        const Transform* s = spaceObject->transform();
        const float yaw = s->eulerAngles().y + heading;
        const Quaternion q = Quaternion::Euler(0, yaw, 0);
        // The truck's origin stands 1.15 ahead of its bed sensor's centre.
        const Vector3 at = s->position() + q * Vector3(0, 0, 1.15f) + s->right() * sideways + Vector3(0, 0.7f, 0);
        truck->transform()->SetPositionAndRotation(at, q);
    }
    void Leave() { truck->transform()->position(platform::Vector3(0, 0.7f, -30)); }

    // Frames of exactly one physics step.
    void Frames(int n) { t.StepFrames(n, kStep); }
    void FrameSeconds(float s) { Frames(static_cast<int>(s / kStep + 0.5f)); }

    static bool Shown(const platform::Image* i) { return i->gameObject()->activeSelf(); }
    static MyGameManager* Game() { return MyGameManager::GetInstance(); }

    StandInLevels levels;
    platform::GameObject* truck = nullptr;
    platform::GameObject* spaceObject = nullptr;
    UI_Game* ui = nullptr;
    StopCube* gates[2] = {nullptr, nullptr};
    platform::Image *bar = nullptr, *bg = nullptr, *img = nullptr, *bar2 = nullptr, *bg2 = nullptr, *img2 = nullptr;
};

}  // namespace game_testing
