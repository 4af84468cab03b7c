#pragma once
// Holds a freeze lock for its own object while enabled: always, or only in scenes whose names
// contain one of its keywords. The lock belongs to the object, so two freezers on one object
// share it.

#include <string>
#include <vector>

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/GameObject.h"

class TimeFreezer : public platform::Behaviour {
    PLATFORM_OBJECT(TimeFreezer, platform::Behaviour)
public:
    bool alwaysFreeze = false;
    bool alwaysUnFreeze = false;
    std::vector<std::string> freezeTimeSceneKeywords;

    void FreezeTime();
    void UnFreezeTime();
    void FreezeTime(platform::GameObject* item);
    void UnFreezeTime(platform::GameObject* item);
    void CheckFreezeTime();
    void CheckUnFreezeTime();
    bool CheckSceneKeywords() const;

    void OnEnable() override { CheckFreezeTime(); }
    void OnDisable() override { CheckUnFreezeTime(); }
};
