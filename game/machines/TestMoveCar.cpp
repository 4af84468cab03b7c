/*
 * Turns keyboard input into wheel torques, lights, engine sound and joint directions. Start sets
 * both joints to collect, and Update enters the drive only while neither the collecting nor the
 * tipping flag is set. Inside the drive later writes override earlier ones, so the held brakes and
 * the tipping key come after the general brake and direction steps.
 */
#include "game/machines/TestMoveCar.h"

#include "game/machines/CraneJib.h"
#include "game/machines/Shovels.h"
#include "game/vehicle/Car.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Application.h"
#include "platform/device/Input.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Light.h"
#include "platform/runtime/Time.h"

using namespace platform;

namespace {
constexpr int kReclaimEvery = 50;
constexpr float kHeldBrake = 100.0f;

void Brake(const Ref<WheelCollider>& wheel, float torque) {
    if (WheelCollider* w = wheel.get()) w->brakeTorque(torque);
}

// -1 while `minus` is held, 1 while `plus` is, 0 once neither is.
void HoldDir(int& dir, KeyCode minus, KeyCode plus) {
    // The minus key wins when both are held. With no key held or just released, dir is left alone,
    // so the -1 from CollectRubish lasts until a key is used.
    if (Input::GetKey(minus)) dir = -1;
    else if (Input::GetKey(plus)) dir = 1;
    else if (Input::GetKeyUp(minus) || Input::GetKeyUp(plus)) dir = 0;
}
}  // namespace

void TestMoveCar::Start() {
    CollectRubish();
    camera = GameObject::FindWithTag("MainCamera");
}

// Sets directions only; a shovel that is not active stays where it is.
void TestMoveCar::CollectRubish() {
    if (Shovels* s = shovels.get()) s->dir = -1;
    if (CraneJib* j = craneJib.get()) j->dir = -1;
}

void TestMoveCar::OutRubish() {
    if (Shovels* s = shovels.get()) s->dir = 1;
    if (CraneJib* j = craneJib.get()) {
        j->dir = -1;
        j->isActive = true;
    }
}

void TestMoveCar::Update() {
    if (!isCollectRubish && !isOutRubish)
        if (Car* car = carTarget.get()) Drive(*car);
    if (Time::frameCount() % kReclaimEvery == 0) Application::ReclaimMemory();
}

void TestMoveCar::Drive(Car& car) {
    WheelCollider* fl = car.wfl.get();
    WheelCollider* fr = car.wfr.get();
    // Both front wheels are required because their values are read back below; a missing rear
    // wheel is merely skipped by Brake.
    if (fl == nullptr || fr == nullptr) return;
    const float steer = Input::GetAxis("Horizontal") * maxSteer;
    const float moto = Input::GetAxis("Vertical") * maxMoto;
    for (WheelCollider* w : {fl, fr}) {
        w->steerAngle(steer);
        w->motorTorque(moto);
    }
    AudioSource* engine = motoSound.get();
    if (Input::GetKeyDown(KeyCode::UpArrow) && engine != nullptr && !engine->isPlaying()) {
        engine->Play();
        isMotoSoundPlaying = true;
    }
    if (Light* left = car.leftLight.get()) {
        Light* right = car.rightLight.get();
        const bool braking = nowCarBreakToque == kHeldBrake;
        left->enabled(braking);
        if (right != nullptr) right->enabled(braking);
        // Under forward torque, steering past 5 degrees leaves only one lamp lit on the side of
        // the turn: half input gives 0.5 x 30 = 15 degrees, so the right one. Between -5 and 5
        // both keep the state set above.
        if (fl->motorTorque() > 0.0f) {
            if (fl->steerAngle() > 5.0f) {
                left->enabled(false);
                if (right != nullptr) right->enabled(true);
            } else if (fl->steerAngle() < -5.0f) {
                left->enabled(true);
                if (right != nullptr) right->enabled(false);
            }
        }
    }
    const Ref<WheelCollider>* wheels[4] = {&car.wfl, &car.wfr, &car.wbl, &car.wbr};
    // Any motor torque, forward or reverse, releases all four wheels; at exactly zero they all get
    // the rolling brake.
    if (fr->motorTorque() != 0.0f) {
        for (const auto* w : wheels) Brake(*w, 0.0f);
        if (engine != nullptr) {
            // The steps are per frame, not per second: pitch needs about 45 frames from 0.5 to
            // 0.95.
            if (engine->pitch() < 0.95f) engine->pitch(engine->pitch() + 0.01f);
            if (engine->volume() < 1.0f) engine->volume(engine->volume() + 0.01f);
        }
    } else {
        for (const auto* w : wheels) Brake(*w, nowCarBreakToque);
        if (engine != nullptr) {
            if (engine->pitch() > 0.5f) engine->pitch(engine->pitch() - 0.01f);
            // The sound stops only once it has faded out. Until then the source still counts as
            // playing, so a new press of the up arrow does not restart it and the volume just
            // climbs again.
            if (engine->volume() > 0.01f) {
                engine->volume(engine->volume() - 0.01f);
            } else {
                engine->volume(0.0f);
                isMotoSoundPlaying = false;
                engine->Stop();
            }
        }
    }
    // This has to follow the branch above, which rewrites the brake torque of every wheel each
    // frame.
    if (Input::GetKey(KeyCode::Space)) {
        Brake(car.wfl, kHeldBrake);
        Brake(car.wfr, kHeldBrake);
    }
    if (Shovels* s = shovels.get()) HoldDir(s->dir, KeyCode::R, KeyCode::F);
    if (CraneJib* j = craneJib.get()) HoldDir(j->dir, KeyCode::T, KeyCode::G);
    if (Input::GetKeyDown(KeyCode::P)) {
        // From the next frame Update no longer enters the drive, so the brake torque set here is
        // not overwritten by it.
        isOutRubish = true;
        Brake(car.wfl, kHeldBrake);
        Brake(car.wfr, kHeldBrake);
        OutRubish();
    }
}
