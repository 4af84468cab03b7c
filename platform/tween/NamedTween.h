#pragma once
// The named-argument tween utility: moves, scales and turns of a scene object described by a
// table of named arguments (Hash.h), and timers, whose completion calls a method by name on
// the components of an object.
//
// Arguments (keys in any case):
//   "position", "scale", "rotation"   target as a vector, or an object whose transform gives it
//   "x", "y", "z"                      single axes; the axes not given keep their value
//   "amount"                           the offset of the By and Add forms
//   "time" (1), "delay" (0), "easetype" (easeOutExpo), "looptype" (none | loop | pingPong)
//   "islocal" (false)                  local position or local angles for moves and turns
//   "space"                            "world" or "self" for the By and Add forms
//   "ignoretimescale" (false)
//   "name"                             for StopByName
//   "oncomplete", "oncompletetarget" (the tweened object), "oncompleteparams"
//   "onstart", "onstarttarget", "onstartparams"
// Completion methods are found through the type registry on every component of the target
// object; when none of them has the method an error is logged and nothing else happens.
//
// A new tween of the same kind and form on the same object replaces a running one when it
// starts (after its delay), unless both have identical arguments, in which case the new one
// gives way. Timers never replace each other.

#include <string_view>

#include "platform/base/Vector3.h"
#include "platform/runtime/GameObject.h"
#include "platform/tween/Hash.h"
#include "platform/tween/TweenHandle.h"

namespace platform::named {

enum class EaseType {
    Linear,
    EaseInQuad, EaseOutQuad, EaseInOutQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc,
    EaseInBounce, EaseOutBounce, EaseInOutBounce,
    EaseInBack, EaseOutBack, EaseInOutBack,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
};

enum class LoopType { None, Loop, PingPong };

// The text form used in tables ("easeOutSine", "linear"; "pingPong").
const char* NameOf(EaseType e);
const char* NameOf(LoopType l);

using tween::Tween;

// World position, or local with "islocal".
Tween MoveTo(GameObject* target, const Hash& args);
Tween MoveTo(GameObject* target, const Vector3& position, float time);
// Jumps to the given position now and moves back to where it was.
Tween MoveFrom(GameObject* target, const Hash& args);
// Moves by "amount" along the object's own axes (or "space" world), adding to other motion.
Tween MoveBy(GameObject* target, const Hash& args);
Tween MoveBy(GameObject* target, const Vector3& amount, float time);
// The same, along the world axes unless "space" says self.
Tween MoveAdd(GameObject* target, const Hash& args);

// Local scale.
Tween ScaleTo(GameObject* target, const Hash& args);
Tween ScaleTo(GameObject* target, const Vector3& scale, float time);
Tween ScaleFrom(GameObject* target, const Hash& args);
// Multiplies the scale by "amount".
Tween ScaleBy(GameObject* target, const Hash& args);
// Adds "amount" to the scale.
Tween ScaleAdd(GameObject* target, const Hash& args);

// Euler angles (local with "islocal"), each axis the short way round.
Tween RotateTo(GameObject* target, const Hash& args);
Tween RotateTo(GameObject* target, const Vector3& rotation, float time);
Tween RotateFrom(GameObject* target, const Hash& args);
// Turns by "amount" whole turns (0.5 is half a turn) about the object's own axes.
Tween RotateBy(GameObject* target, const Hash& args);
// Turns by "amount" degrees about the object's own axes (or "space" world).
Tween RotateAdd(GameObject* target, const Hash& args);

// Changes nothing: completes after "time" (after "delay"), for its completion method.
Tween Timer(GameObject* target, const Hash& args);

// Every tween of this utility on the object, or those of one kind ("move", "scale",
// "rotate", "timer"); not completed.
int Stop(GameObject* target);
int Stop(GameObject* target, std::string_view kind);
int StopByName(std::string_view name);
int StopAll();
// Running tweens of this utility on the object.
int Count(GameObject* target);

}  // namespace platform::named
