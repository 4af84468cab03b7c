/*
 * Moves the device's sleep time-out between two settings as the application comes and goes. Start
 * claims the shared instance and applies the first setting; the pause, focus and quit callbacks
 * then pick a setting and log the time-out read back afterwards. Each setter is gated by its own
 * flag, so a cleared flag leaves the time-out as it was.
 */
#include "core/ScreenSleepManager.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/device/Screen.h"
#include "platform/runtime/GameObject.h"

using namespace platform;

void ScreenSleepManager::SetScreenNeverSleep() {
    if (disableScreenSleepWhenFocuson) Screen::sleepTimeout(SleepTimeout::NeverSleep);
}

void ScreenSleepManager::SetScreenSleepWithSystemSetting() {
    if (enableScreenSlepWhenQuit) Screen::sleepTimeout(SleepTimeout::SystemSetting);
}

void ScreenSleepManager::Reset() { gameObject()->name("ScreenSleepManager"); }

void ScreenSleepManager::Start() {
    // An instance that already refers to this object passes the test; just a different live one
    // leads to removal, and returning early keeps Start from touching the time-out.
    if (ScreenSleepManager* kept = _instance.get(); kept != nullptr && kept != this) {
        Object::Destroy(gameObject());
        return;
    }
    _instance = this;
    Object::DontDestroyOnLoad(gameObject());
    SetScreenNeverSleep();
}

void ScreenSleepManager::LogState(const char* event, const char* state) {
    std::string line = event;
    if (state != nullptr) line += std::string(" ") + state;
    Log::Info(line + " Sleep Time Out " + std::to_string(Screen::sleepTimeout()));
}

void ScreenSleepManager::OnApplicationPause(bool paused) {
    if (paused)
        SetScreenSleepWithSystemSetting();
    else
        SetScreenNeverSleep();
    LogState("OnApplicationPause", paused ? "True" : "False");
}

void ScreenSleepManager::OnApplicationFocus(bool focused) {
    if (focused)
        SetScreenNeverSleep();
    else
        SetScreenSleepWithSystemSetting();
    LogState("OnApplicationFocus", focused ? "True" : "False");
}

void ScreenSleepManager::OnApplicationQuit() {
    SetScreenSleepWithSystemSetting();
    LogState("OnApplicationQuit", nullptr);
}
