#pragma once
// The tipping carriage of a dump truck. Opening (from the parking goal on the dump-truck levels,
// or the Space key) tips the carriage and extends its two hydraulic supports, with the load's
// friction taken away so that it slides out; 1.2 x animationTime + 1 s later the carriage closes
// again, and animationTime after that the friction comes back and the level moves on
// (UI_Game.ChangeTarget). With the default 1.1 s: open at 1.32 s, closing from 2.32 s, the next
// stage at 3.42 s. The tail door swings out while the carriage is up and back when it is down,
// a fixed angle per frame, and stands still while a first-generation flag stops play.

#include <vector>

#include "platform/base/Vector2.h"
#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

class UnloadControl : public platform::Behaviour {
    PLATFORM_OBJECT(UnloadControl, platform::Behaviour)
public:
    // The carriage that started last.
    inline static platform::Ref<UnloadControl> instance;

    platform::Ref<platform::GameObject> carriage;
    platform::Ref<platform::GameObject> door;
    bool isUp = false;
    // x: the door's closed limit, y: its open limit (signed local z angle, degrees).
    platform::Vector2 doorRotationLimit;
    // The door turns 3 x rotationSpeed degrees a frame.
    float rotationSpeed = 0.5f;
    // Each support: entry 0 turns, entries 1 and 2 (the two stages) stretch.
    std::vector<platform::Ref<platform::GameObject>> support1;
    std::vector<platform::Ref<platform::GameObject>> support2;
    float animationTime = 1.1f;

    void OnOpenCarriage();
    void OnCloseCarriage();
    // After closing: the friction back and the next stage.
    void Aa();
    static UnloadControl* GetInstance() { return instance.get(); }

    void Start() override;
    void Update() override;

    static void ResetStatics() { instance = {}; }

private:
    struct SupportPose {
        platform::Vector3 turn, stage1, stage2;
        float turnTime;
        const char* turnEase;
    };
    void MoveSupports(const std::vector<platform::Ref<platform::GameObject>>& support, const SupportPose& pose);
    void StepDoor();
    // The load and the carriage floor ("diBan_ll") take this dynamic friction.
    static void SetLoadFriction(float friction);

    bool m_warnedSupports = false;
};
