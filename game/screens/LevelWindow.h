#pragma once
// Small pieces of the level-select scenes: a window that slides in and out (bound in scenes),
// the record of the view last chosen, and a store of map poses with no behaviour.

#include <vector>

#include "platform/base/Vector3.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

class LevelWindow : public platform::Behaviour {
    PLATFORM_OBJECT(LevelWindow, platform::Behaviour)
public:
    // After 0.3 s slides to (4.53, 0, -15) in 0.4 s; Hide slides to (8.3, 0, -15) in 0.3 s.
    void Show();
    void Hide();
};

class LevelInfo : public platform::Behaviour {
    PLATFORM_OBJECT(LevelInfo, platform::Behaviour)
public:
    int viewIndex = 1;
    // The newest one made.
    inline static platform::Ref<LevelInfo> single;

    void Awake() override { single = this; }
    static void ResetStatics() { single = nullptr; }
};

class MapsCtrl : public platform::Behaviour {
    PLATFORM_OBJECT(MapsCtrl, platform::Behaviour)
public:
    std::vector<platform::Vector3> localPosition;
    std::vector<platform::Vector3> localScale;
    std::vector<platform::Vector3> localAngle;
};
