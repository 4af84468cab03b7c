/*
 * Supplies the steps from which a parking space builds its frame. Awake keeps the transform that
 * the later tests use, and Start sets the gates. TrackVehicle then joins the nearness and settling
 * tests to the bar, whose level m_fill carries from frame to frame. HeadingErrorNow may be called
 * only after the vehicle was found settled, and the last three methods start what follows a
 * parking.
 */
#include "game/level/ParkingSpace.h"

#include <cmath>

#include "game/flow/MyGameManager.h"
#include "game/flow/MySoundManager.h"
#include "game/level/HudImage.h"
#include "game/level/ParkingGrade.h"
#include "game/level/StopCube.h"
#include "game/level/UI_Game.h"
#include "game/machines/Grab_Test01.h"
#include "game/machines/UnloadControl.h"
#include "game/vehicle/Car.h"
#include "platform/base/Mathf.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Image.h"

using namespace platform;

void ParkingSpace::Awake() {
    mTransform = transform();
    // Hidden until its arrow or its stage shows it.
    mTransform->localScale(Vector3::zero());
}

void ParkingSpace::Start() {
    StopCube* gates[2] = {cube1.get(), cube2.get()};
    // Logs and goes on, so a single gate is still placed; IsSettled then answers false for good
    // while the other is missing.
    if (gates[0] == nullptr || gates[1] == nullptr) Log::Error("Parking space: a gate is not set; the space cannot be taken", this);
    // Gates at -2 and 2 end up at -3.25 and 3.25. The values come from the fields, not from the
    // current positions, so a repeated run would not push them further.
    const float z[2] = {cube1_z - 1.25f, cube2_z + 1.25f};
    for (int i = 0; i < 2; ++i) {
        StopCube* gate = gates[i];
        if (gate == nullptr) continue;
        // Only the drawing is switched off; the gate's object stays active and can go on sensing.
        if (!isShowCube)
            if (Renderer* r = gate->GetComponent<Renderer>()) r->enabled(false);
        Vector3 p = gate->transform()->localPosition();
        p.z = z[i];
        gate->transform()->localPosition(p);
    }
    if (GameObject* marker = transferMatrix_2.get()) marker->transform()->localScale(localScale01);
}

Car* ParkingSpace::DrivenCar() {
    // A missing display and a display without a vehicle both give nullptr, so callers have to test
    // the result.
    UI_Game* ui = UI_Game::instance.get();
    return ui != nullptr ? ui->carTarget.get() : nullptr;
}

bool ParkingSpace::IsNear(const Car& car) const {
    // The distance is taken in three dimensions, so a difference in height counts as well.
    return Vector3::Distance(car.transform()->position(), mTransform->position()) <= 10.0f;
}

bool ParkingSpace::IsSettled(const Car& car) const {
    const StopCube* a = cube1.get();
    const StopCube* b = cube2.get();
    // Testing the second gate's hitObject here is what lets HeadingErrorNow use it without a check
    // of its own.
    if (a == nullptr || b == nullptr || !b->hitObject) return false;
    if (!(a->time > 0.5f && b->time > 0.5f)) return false;
    // The space's centre is expressed in the car's own axes, so x is the sideways offset whichever
    // way the car faces.
    const Vector3 local = car.transform()->InverseTransformPoint(mTransform->position());
    return std::fabs(local.x) <= maxXOffset;
}

float ParkingSpace::HeadingErrorNow() const {
    const GameObject* vehicle = cube2->hitObject.get();
    return HeadingError(mTransform->eulerAngles().y, vehicle->transform()->eulerAngles().y);
}

void ParkingSpace::MoveFill(Image* bar, float target, float speed) {
    // At speed 1 a full bar drains in one second at any frame rate. The level is kept even when
    // there is no image to show it.
    m_fill = Mathf::Clamp01(Mathf::MoveTowards(m_fill, target, speed * Time::deltaTime()));
    if (bar != nullptr) bar->fillAmount(m_fill);
}

bool ParkingSpace::TrackVehicle(const Car& car, Image* bar, Image* bg, Image* img) {
    // Once the level is won, nearness no longer switches the images, so a bar hidden after the win
    // is not brought back here.
    const bool won = MyGameManager::GetInstance()->isWin;
    if (!won) {
        const bool near = IsNear(car);
        ShowHudImage(bg, near);
        ShowHudImage(img, near);
    }
    if (!IsSettled(car)) {
        MoveFill(bar, 0.0f, 1.0f);
        if (m_fill < 0.1f) ShowHudImage(bar, false);
        return false;
    }
    if (!won) ShowHudImage(bar, true);
    return true;
}

void ParkingSpace::HideBar(Image* bar, Image* bg, Image* img) {
    for (Image* i : {bar, bg, img}) ShowHudImage(i, false);
}

void ParkingSpace::OpenWinScreen() {
    MySoundManager::GetInstance()->StopBgm();
    // A missing template costs only the screen: the music has stopped already and "win" still
    // sounds.
    if (winObj)
        Instantiate(winObj.get());
    else
        Log::Error("Parking space: no win screen template", this);
    MySoundManager::GetInstance()->PlaySound("win");
}

void ParkingSpace::StartScoop(GameObject* machine, const char* which) {
    Grab_Test01* grab = machine != nullptr ? machine->GetComponentInChildren<Grab_Test01>(true) : nullptr;
    if (grab == nullptr) {
        Log::Error(std::string("Parking space: there is no excavator on ") + which, this);
        return;
    }
    // Only raises the excavator's flag; no scooping is done within this call.
    grab->isScoop01 = true;
}

void ParkingSpace::OpenCarriage(Car* car) {
    // A null car ends in the same logged error as a vehicle without a carriage.
    UnloadControl* carriage = car != nullptr ? car->GetComponentInChildren<UnloadControl>(true) : nullptr;
    if (carriage == nullptr) {
        Log::Error("Parking space: the driven vehicle has no carriage to open", this);
        return;
    }
    carriage->OnOpenCarriage();
}
