#pragma once
// The in-level display of the game scene. Level objects reach the running display through
// `instance`, and the driven vehicle through `carTarget`.
//
// Only what the vehicle and the cameras read is here so far; the level boot, the pedals, the
// countdown and the stage advance come with the in-level display itself.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

class Car;

class UI_Game : public platform::Behaviour {
    PLATFORM_OBJECT(UI_Game, platform::Behaviour)
public:
    // The running display; empty outside the game scene.
    inline static platform::Ref<UI_Game> instance;
    platform::Ref<Car> carTarget;

    void Awake() override;

    static void ResetStatics() { instance = {}; }
};
