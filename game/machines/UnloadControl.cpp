#include "game/machines/UnloadControl.h"

#include "platform/runtime/ObjectLog.h"

void UnloadControl::Start() { instance = platform::Ref<UnloadControl>(this); }

void UnloadControl::OnOpenCarriage() {
    isUp = true;
    platform::Log::Info("UnloadControl.OnOpenCarriage", this);
}
