/*
 * Describes the device service components to the type registry, pairing a text name with each
 * listed field and method. The render and sprite types are registered first, and the static resets
 * are handed to the world last. A flag makes repeated calls harmless.
 */
#include "core/DeviceServiceTypes.h"

#include "core/AnchorLocalPosition.h"
#include "core/AppVersionAction.h"
#include "core/CameraCullByDistanceWithLayer.h"
#include "core/DisplayWidgetsControl.h"
#include "core/OrthoCameraSetter.h"
#include "core/ScreenSleepManager.h"
#include "platform/render/RenderTypes.h"
#include "platform/sprite2d/Sprite2DTypes.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/runtime/World.h"

using namespace platform;

void RegisterDeviceServiceTypes() {
    static bool done = false;
    if (done) return;
    // Also keeps the two static resets at the end from being added a second time.
    done = true;
    RegisterRenderTypes();    // the cameras they set up
    RegisterSprite2DTypes();  // the overlay's buttons
    // The names below are plain strings, separate from the C++ identifiers: renaming a member
    // leaves its registered name as it was until the string is changed too.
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
    // Both methods work on these fields: the first overwrites targetPosition from anchorValue, the
    // second moves to targetPosition as it stands.
    r.Type<AnchorLocalPosition>()
        .Field("anchorValue", &AnchorLocalPosition::anchorValue)
        .Field("targetPosition", &AnchorLocalPosition::targetPosition)
        .Method("SetToAnchorPositionWithoutChangeChildren", &AnchorLocalPosition::SetToAnchorPositionWithoutChangeChildren)
        .Method("SetToTargetPositionWithoutChangeChildren", &AnchorLocalPosition::SetToTargetPositionWithoutChangeChildren);
    // Start reads both values once, so a later change to them does not alter the camera.
    r.Type<OrthoCameraSetter>()
        .Field("targetWidth", &OrthoCameraSetter::targetWidth)
        .Field("targetHeight", &OrthoCameraSetter::targetHeight);
    r.Type<CameraCullByDistanceWithLayer>()
        .Field("layerName", &CameraCullByDistanceWithLayer::layerName)
        .Field("cullDistance", &CameraCullByDistanceWithLayer::cullDistance)
        .Method("DefaultData", &CameraCullByDistanceWithLayer::DefaultData)
        .Method("FreashData", &CameraCullByDistanceWithLayer::FreashData);
    // OnEnable takes the close button from buttons, so the list must be filled before the
    // component is enabled.
    r.Type<DisplayWidgetsControl>()
        .Field("widgets", &DisplayWidgetsControl::widgets)
        .Field("time", &DisplayWidgetsControl::time)
        .Field("buttons", &DisplayWidgetsControl::buttons)
        .Method("OnDestroyDisplay", &DisplayWidgetsControl::OnDestroyDisplay);
    // These two classes keep static state, and the world is given a reset for each.
    World::AddStaticReset(&ScreenSleepManager::ResetStatics);
    World::AddStaticReset(&OrthoCameraSetter::ResetStatics);
}
