#pragma once
// What the scripted machines ask of the running level: the chase camera's preset, the next
// stage, and the friction of the loads they tip. Each is a no-op (logged) when the level has no
// display or the object in question is missing.

#include <string>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"

namespace machines {

// Switches the first chase camera of the running display to `preset`.
void SwitchChaseCamera(const std::string& preset, const platform::Object* context);
// The display's stage advance (UI_Game.ChangeTarget).
void AdvanceLevel(const platform::Object* context);
// Sets the dynamic friction of the box colliders on `go` (and below it, with `children`),
// writing each new value to the log when `log` is set.
void SetBoxFriction(platform::GameObject* go, float friction, bool children, bool log = false);

}  // namespace machines
