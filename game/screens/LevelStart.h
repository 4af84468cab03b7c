#pragma once
// What both level-button designs do when a level starts: the scene object tagged "notTouch"
// comes up over the screen to take every further touch, and the carousel stops taking swipes.
// Either may be missing from a scene; that is logged and the level starts all the same.

namespace platform {
class Object;
}

namespace LevelStart {

void BlockTouches(const platform::Object* context);

}  // namespace LevelStart
