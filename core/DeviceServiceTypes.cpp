#include "core/DeviceServiceTypes.h"

#include "core/AnchorLocalPosition.h"
#include "core/AppVersionAction.h"
#include "core/ScreenSleepManager.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/runtime/World.h"

using namespace platform;

void RegisterDeviceServiceTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = TypeRegistry::Instance();
    r.Type<ScreenSleepManager>()
        .Field("disableScreenSleepWhenFocuson", &ScreenSleepManager::disableScreenSleepWhenFocuson)
        .Field("enableScreenSlepWhenQuit", &ScreenSleepManager::enableScreenSlepWhenQuit)
        .Method("SetScreenNeverSleep", &ScreenSleepManager::SetScreenNeverSleep)
        .Method("SetScreenSleepWithSystemSetting", &ScreenSleepManager::SetScreenSleepWithSystemSetting);
    r.Type<AppVersionAction>()
        .Method("SetVersionActions", &AppVersionAction::SetVersionActions)
        .Method("VersionCode_1_Action", &AppVersionAction::VersionCode_1_Action)
        .Method("VersionCode_2_Action", &AppVersionAction::VersionCode_2_Action);
    r.Type<AnchorLocalPosition>()
        .Field("anchorValue", &AnchorLocalPosition::anchorValue)
        .Field("targetPosition", &AnchorLocalPosition::targetPosition)
        .Method("SetToAnchorPositionWithoutChangeChildren", &AnchorLocalPosition::SetToAnchorPositionWithoutChangeChildren)
        .Method("SetToTargetPositionWithoutChangeChildren", &AnchorLocalPosition::SetToTargetPositionWithoutChangeChildren);
    World::AddStaticReset(&ScreenSleepManager::ResetStatics);
}
