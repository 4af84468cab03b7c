#pragma once

namespace platform {
class TypeRegistry;
}

// The experiments that ship with the game for scenes to carry: the keyboard test drive, the
// orbit camera's drag tests, follow and look-at tests, the respawner, the spline editor aid,
// the component search demo and the one-line experiments. No level needs them.
void RegisterPrototypeTypes(platform::TypeRegistry& r);
