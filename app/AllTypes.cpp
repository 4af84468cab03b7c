/*
 * Runs each library's registration function in one fixed sequence, so the program has a single
 * call to make before it builds its World, as main does.
 */
#include "app/AllTypes.h"

#include "core/CoreTypes.h"
#include "devtools/DevToolsTypes.h"
#include "game/GameTypes.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/video/VideoTypes.h"
#include "platform/device/DeviceTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/runtime/RuntimeTypes.h"
#include "platform/sprite2d/Sprite2DTypes.h"
#include "platform/tween/TweenTypes.h"
#include "platform/ui/UiTypes.h"
#include "screenshot/ScreenshotTypes.h"
#include "ui/InterfaceTypes.h"

void RegisterAllTypes() {
    platform::RegisterRuntimeTypes();
    platform::RegisterDeviceTypes();
    platform::RegisterRenderTypes();
    platform::RegisterAudioTypes();
    platform::RegisterVideoTypes();
    platform::RegisterPhysicsTypes();
    platform::RegisterUiTypes();
    platform::RegisterSprite2DTypes();
    platform::RegisterAnimationTypes();
    platform::RegisterTweenTypes();
    // From here on the functions live in the global namespace, not in platform. A library with
    // types of its own needs both an include above and a call in this list.
    RegisterCoreTypes();
    RegisterInterfaceTypes();
    RegisterGameTypes();
    RegisterScreenshotTypes();
    RegisterDevToolsTypes();
}
