#pragma once
// A wheel loader on a spline path. Its forward button sends it along the path with its wheels
// spinning; at 0.95 of the path it stops, hooks its load onto the driven vehicle with little
// friction and lifts its shovel; 3.5 s later the load takes hold again and the shovel comes
// back; 3.5 s after that the player has control again, the guide arrow points at the
// construction site and the next parking space shows. Its back button sends it back, and once
// the forward run is over any run stops at half the path or less.

#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

namespace platform {
class SplineFollower;
}
class Shovels;

class XuanZuan : public platform::Behaviour {
    PLATFORM_OBJECT(XuanZuan, platform::Behaviour)
public:
    platform::Ref<platform::SplineFollower> aa;
    std::vector<platform::Ref<platform::GameObject>> wheels;
    platform::Ref<Shovels> shovel;
    platform::Ref<platform::GameObject> rubbish;
    // The space shown after the load (01), and the one used before it (02).
    platform::Ref<platform::GameObject> trueParkingSpace01;
    platform::Ref<platform::GameObject> trueParkingSpace02;
    float oldSpeed = 0.2f;
    bool isForward = false;
    bool isActive = false;

    void ForwardCar();
    void BackCar();
    void Shou();
    void CanControll();

    void Start() override;
    void Update() override;

private:
    void Go();
    // Wheels upright and still.
    void StopWheels();
    // Every wheel turning by `turn` degrees about its axle every `seconds`, without end.
    void SpinWheels(float turn, float seconds);
    void EndForwardRun();
};
