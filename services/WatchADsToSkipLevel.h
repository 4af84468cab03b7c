#pragma once
// The skip-level button: shown only where skipping makes sense (not at the last level, not when
// the next level is already open). Its reward opens the next level and starts it; at the last
// level it goes back to the level select.
//
// NoADAvailable tells the player that no video could be had.

#include "platform/runtime/Behaviour.h"

class WatchADsToSkipLevel : public platform::Behaviour {
    PLATFORM_OBJECT(WatchADsToSkipLevel, platform::Behaviour)
public:
    void CheckButtonState();
    bool CanShowSkipLevelButton();
    bool IsLastLevel();
    void SetNextLevelUnlock();
    void SuccessSkipLevel();
    void OnAdNoAvailable();

    void Start() override;
};

class NoADAvailable : public platform::Behaviour {
    PLATFORM_OBJECT(NoADAvailable, platform::Behaviour)
public:
    void ShowNoAdDialog();
};
