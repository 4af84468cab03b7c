#pragma once
// A keyboard test drive of a rubbish vehicle: arrows (or WASD) steer and drive the front wheels,
// Space holds the front brakes, R and F swing the shovel, T and G the jib, and P tips the load
// out (after which the drive stays off). It first sets the shovel and jib collecting; with
// isCollectRubish left on (the default) the drive itself is off. Every 50th frame it hands
// freed memory back to the system.
//
// The steering, motor and brake figures and the engine sound of the drive are its own.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

namespace platform {
class AudioSource;
}

class Car;
class CraneJib;
class Shovels;

class TestMoveCar : public platform::Behaviour {
    PLATFORM_OBJECT(TestMoveCar, platform::Behaviour)
public:
    platform::Ref<Car> carTarget;
    platform::Ref<Shovels> shovels;
    platform::Ref<CraneJib> craneJib;
    bool isMotoSoundPlaying = false;
    bool isCollectRubish = true;
    bool isOutRubish = false;
    platform::Ref<platform::GameObject> camera;
    // Degrees of front-wheel steer and newton metres of motor torque at full input; the brake
    // torque on all wheels while no motor torque is asked for; the engine sound.
    float maxSteer = 30.0f;
    float maxMoto = 400.0f;
    float nowCarBreakToque = 30.0f;
    platform::Ref<platform::AudioSource> motoSound;

    void CollectRubish();
    void OutRubish();

    void Start() override;
    void Update() override;

private:
    void Drive(Car& car);
};
