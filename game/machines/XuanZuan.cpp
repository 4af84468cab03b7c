/*
 * Two flags and a chain of delayed calls run the loader. isActive says whether a run is under way,
 * and isForward turns true once the forward run has ended. ForwardCar takes control from the
 * player and starts the run; Update watches the position on the path and calls EndForwardRun,
 * which schedules Shou, which schedules CanControll. That last step hands control back, so
 * breaking the chain leaves the player without it.
 */
#include "game/machines/XuanZuan.h"

#include "game/cameras/SmoothFollow.h"
#include "game/flow/MyGameManager.h"
#include "game/level/Arrow.h"
#include "game/level/UI_Game.h"
#include "game/machines/MachineHooks.h"
#include "game/machines/Shovels.h"
#include "game/vehicle/Car.h"
#include "platform/physics/SplineFollower.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/ClassicTween.h"

using namespace platform;

void XuanZuan::Start() {
    // Zero scale hides the space while its object stays active; CanControll scales it back to one.
    if (GameObject* next = trueParkingSpace01.get()) next->transform()->localScale(Vector3::zero());
}

void XuanZuan::Go() {
    // The speed is written again on each start because Update holds it at zero between runs.
    if (SplineFollower* f = aa.get())
        f->speed = oldSpeed;
    else
        Log::Error("XuanZuan: no spline follower to move the loader", this);
    isActive = true;
}

// The spin tweens loop without end until killed, so BackCar calls this before it starts the
// opposite spin; otherwise two tweens would drive one wheel.
void XuanZuan::StopWheels() {
    for (const auto& w : wheels)
        if (GameObject* wheel = w.get()) {
            wheel->transform()->localEulerAngles(Vector3(0.0f, 0.0f, 90.0f));
            classic::Tweens::Kill(wheel->transform());
        }
}

void XuanZuan::SpinWheels(float turn, float seconds) {
    for (const auto& w : wheels)
        if (GameObject* wheel = w.get())
            classic::Tweens::To(wheel->transform(), seconds,
                                classic::Params()
                                    .Prop("localRotation", Vector3(turn, 0.0f, 0.0f), true)
                                    .Ease(classic::EaseType::Linear)
                                    .Loops(-1, classic::LoopType::Incremental));
}

void XuanZuan::ForwardCar() {
    machines::SwitchChaseCamera("Camera1", this);
    MyGameManager::GetInstance()->isCanControll = false;
    Go();
    // 180 degrees in 1.5 s is 120 degrees a second; BackCar's -180 in 1 s is faster, and the other
    // way.
    SpinWheels(180.0f, 1.5f);
}

void XuanZuan::BackCar() {
    Go();
    StopWheels();
    SpinWheels(-180.0f, 1.0f);
}

void XuanZuan::Update() {
    SplineFollower* f = aa.get();
    if (f == nullptr) return;
    if (!isActive) {
        f->speed = 0.0f;
        return;
    }
    // The half-way stop waits for isForward: tested earlier, it would end a forward run starting
    // at, say, 0.1 at once.
    if (!isForward) {
        if (f->position >= 0.95f) EndForwardRun();
    } else if (f->position <= 0.5f) {
        isActive = false;
    }
}

void XuanZuan::EndForwardRun() {
    isForward = true;
    isActive = false;
    if (Shovels* s = shovel.get()) s->dir = 3;
    StopWheels();
    GameObject* load = rubbish.get();
    UI_Game* ui = UI_Game::instance.get();
    Car* car = ui != nullptr ? ui->carTarget.get() : nullptr;
    // A missing load or car is only logged, and the chain goes on, so control still comes back 7 s
    // after this point.
    if (load != nullptr && car != nullptr)
        load->transform()->SetParent(car->transform(), true);
    else
        Log::Error("XuanZuan: no load, or no driven vehicle to hook it onto", this);
    machines::SetBoxFriction(load, 0.1f, true);
    Invoke("Shou", 3.5f);
}

void XuanZuan::Shou() {
    machines::SetBoxFriction(rubbish.get(), 0.5f, false);
    if (Shovels* s = shovel.get()) s->dir = -3;
    Invoke("CanControll", 3.5f);
}

void XuanZuan::CanControll() {
    GameObject* site = GameObject::Find("ConstructionPos02");
    if (site != nullptr) {
        if (Arrow* arrow = Arrow::instanse.get()) arrow->target = site->transform();
        site->transform()->localPosition(Vector3(0.0f, 2.4f, 0.0f));
    } else {
        Log::Error("XuanZuan: no construction site \"ConstructionPos02\" to point the arrow at", this);
    }
    if (UI_Game* ui = UI_Game::instance.get()) machines::SwitchChaseCamera(ui->oldCameraName, this);
    if (GameObject* used = trueParkingSpace02.get()) Object::Destroy(used);
    if (GameObject* next = trueParkingSpace01.get()) next->transform()->localScale(Vector3::one());
    MyGameManager::GetInstance()->isCanControll = true;
}
