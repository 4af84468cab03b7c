/*
 * Shuts off input while a level starts, in two independent steps, so that one missing scene object
 * does not keep the other step from running.
 */
#include "game/screens/LevelStart.h"

#include "game/screens/SelectCars.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/ObjectLog.h"
#include "platform/runtime/Transform.h"

using namespace platform;

namespace LevelStart {

void BlockTouches(const Object* context) {
    if (GameObject* blocker = GameObject::FindWithTag("notTouch"))
        blocker->transform()->localScale(Vector3::one());
    else
        Log::Warning("No object tagged \"notTouch\" in the scene; touches are not blocked while the level starts", context);
    // With isMove set, SelectCars::Update returns before it reads the pointer, just as it does
    // during a page turn.
    if (SelectCars* carousel = SelectCars::instance.get())
        carousel->isMove = true;
    else
        Log::Warning("No level carousel (SelectCars) in the scene to stop", context);
}

}  // namespace LevelStart
