#pragma once
// Keeps the screen awake while the game has focus and gives the sleep time-out back to the
// system setting when the game is paused, loses focus or quits. One per process: it survives
// scene loads, and a copy placed in a later scene removes itself on its first frame.

#include "platform/runtime/Behaviour.h"
#include "platform/runtime/Ref.h"

class ScreenSleepManager : public platform::Behaviour {
    PLATFORM_OBJECT(ScreenSleepManager, platform::Behaviour)
public:
    bool disableScreenSleepWhenFocuson = true;
    bool enableScreenSlepWhenQuit = true;

    inline static platform::Ref<ScreenSleepManager> _instance;

    void SetScreenNeverSleep();
    void SetScreenSleepWithSystemSetting();

    void Reset() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    static void ResetStatics() { _instance.Reset(); }

private:
    static void LogState(const char* event, const char* state);
};
