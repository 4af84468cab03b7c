#pragma once
// The "Loading" scene's component. Every way into a level passes through it: it makes sure play
// runs, resets the run state, caps the level at the last one, spins its spinner and, after a
// second, loads the scene the run state names.

#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

class UI_Load : public platform::Behaviour {
    PLATFORM_OBJECT(UI_Load, platform::Behaviour)
public:
    // The three dots, in order.
    std::vector<platform::Ref<platform::GameObject>> dots;
    platform::Ref<platform::GameObject> obj;

    void Load();
    // A cycle of the three dots, each step half a second; a scene event may start it.
    void ShowZeroDot();
    void ShowOneDot();
    void ShowTwoDot();
    void ShowThreeDot();

    void Start() override;

private:
    void ShowDots(int shown);
};
