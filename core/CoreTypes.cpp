/*
 * Registers the time classes by name with the type registry, after the engine's runtime and tween
 * types and before the device services, and repeats nothing on later calls.
 */
#include "core/CoreTypes.h"

#include "core/DeviceServiceTypes.h"
#include "core/TimeFreezer.h"
#include "core/TimeManager.h"
#include "platform/runtime/RuntimeTypes.h"
#include "platform/tween/TweenTypes.h"
#include "platform/runtime/TypeBuilder.h"
#include "platform/runtime/World.h"

using namespace platform;

void RegisterCoreTypes() {
    static bool done = false;
    if (done) return;
    // Set before the nested registrations, so a call back into this function returns at once.
    done = true;
    RegisterRuntimeTypes();
    RegisterTweenTypes();  // the tween shortcuts convert by the tween enums' names
    auto& r = TypeRegistry::Instance();
    r.Type<TimeManager>()
        .Field("preTimeScale", &TimeManager::preTimeScale)
        .Method("Init", &TimeManager::Init);
    // The casts select the forms of FreezeTime and UnFreezeTime that take no arguments.
    r.Type<TimeFreezer>()
        .Field("alwaysFreeze", &TimeFreezer::alwaysFreeze)
        .Field("alwaysUnFreeze", &TimeFreezer::alwaysUnFreeze)
        .Field("freezeTimeSceneKeywords", &TimeFreezer::freezeTimeSceneKeywords)
        .Method("FreezeTime", static_cast<void (TimeFreezer::*)()>(&TimeFreezer::FreezeTime))
        .Method("UnFreezeTime", static_cast<void (TimeFreezer::*)()>(&TimeFreezer::UnFreezeTime));
    World::AddStaticReset(&TimeManager::ResetStatics);
    RegisterDeviceServiceTypes();
}
